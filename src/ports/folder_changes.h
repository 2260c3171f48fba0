#pragma once
// Whether anything in a folder changed since the last ask, from the system's change notifications:
// a reader that looks at a file often opens it only when it may have changed, and so keeps out of
// the way of a writer who renames another file over it.

namespace kursomat {

class FolderChanges {
public:
    virtual ~FolderChanges() = default;
    // True when something in the folder may have changed since the last call, and always where
    // the system gives no notifications.
    virtual bool Changed() = 0;
};

}  // namespace kursomat

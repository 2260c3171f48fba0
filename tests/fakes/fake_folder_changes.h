#pragma once
// Folder changes as a test tells them: `changed` until the next ask, set again by the test.

#include <utility>

#include "ports/folder_changes.h"

namespace kursomat::test {

class FakeFolderChanges final : public FolderChanges {
public:
    bool Changed() override { return std::exchange(changed, false); }

    bool changed = true;
};

}  // namespace kursomat::test

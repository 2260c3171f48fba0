#pragma once
// FolderChanges through inotify.

#include <filesystem>

#include "ports/folder_changes.h"

namespace kursomat {

class InotifyFolderChanges final : public FolderChanges {
public:
    explicit InotifyFolderChanges(const std::filesystem::path& folder);
    ~InotifyFolderChanges() override;
    InotifyFolderChanges(const InotifyFolderChanges&) = delete;
    InotifyFolderChanges& operator=(const InotifyFolderChanges&) = delete;

    bool Changed() override;

private:
    // -1 when the folder could not be watched: every ask then says changed.
    int descriptor_ = -1;
};

}  // namespace kursomat

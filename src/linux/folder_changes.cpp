/*
 * Builds the inotify watcher; the caller owns it, even when its watch failed.
 */
#include "linux/inotify_folder_changes.h"
#include "ports/local_files.h"

namespace kursomat {

std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder) {
    return std::make_unique<InotifyFolderChanges>(folder);
}

}  // namespace kursomat

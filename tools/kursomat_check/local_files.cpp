#include "local_files.h"

#ifdef _WIN32
#include "platform/win32/folder_change_notification.h"
#include "platform/win32/local_file_system.h"
#else
#include "platform/linux/inotify_folder_changes.h"
#include "platform/standard/standard_file_system.h"
#endif

namespace kursomat::check {

std::unique_ptr<FileSystem> MakeLocalFiles() {
#ifdef _WIN32
    // The program's own: it shares delete, so a writer renaming over data.xml never fails on us.
    return std::make_unique<win32::LocalFileSystem>();
#else
    return std::make_unique<StandardFileSystem>(std::filesystem::path("."));
#endif
}

std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder) {
#ifdef _WIN32
    return std::make_unique<win32::FolderChangeNotification>(folder);
#else
    return std::make_unique<InotifyFolderChanges>(folder);
#endif
}

}  // namespace kursomat::check

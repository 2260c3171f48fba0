#include "ports/local_files.h"

#include "windows/folder_change_notification.h"
#include "windows/local_file_system.h"

namespace kursomat {

std::unique_ptr<FileSystem> MakeLocalFiles() {
    // The program's own: it shares delete, so a writer renaming over data.xml never fails on us.
    return std::make_unique<windows::LocalFileSystem>();
}

std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder) {
    return std::make_unique<windows::FolderChangeNotification>(folder);
}

}  // namespace kursomat

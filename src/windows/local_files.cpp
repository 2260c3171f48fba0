#include "ports/local_files.h"

#include <windows.h>

#include "ports/file_handover.h"
#include "windows/folder_change_notification.h"
#include "windows/local_file_handover.h"
#include "windows/local_file_system.h"

namespace kursomat {

std::unique_ptr<FileSystem> MakeLocalFiles() {
    // The program's own: it shares delete, so a writer renaming over data.xml never fails on us.
    return std::make_unique<windows::LocalFileSystem>();
}

std::unique_ptr<FileHandover> MakeLocalFileHandover() {
    return std::make_unique<windows::LocalFileHandover>();
}

std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder) {
    return std::make_unique<windows::FolderChangeNotification>(folder);
}

bool MoveFileInPlace(const std::filesystem::path& finished, const std::filesystem::path& target) {
    // Written through, so that the new name is on the disk once the call returns.
    return MoveFileExW(finished.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace kursomat

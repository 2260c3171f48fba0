/*
 * Makes the FileSystem that works through the standard library, with the current directory as its
 * program folder.
 */
#include "ports/local_files.h"

#include "standard/standard_file_system.h"

namespace kursomat {

std::unique_ptr<FileSystem> MakeLocalFiles() {
    return std::make_unique<StandardFileSystem>(std::filesystem::path("."));
}

}  // namespace kursomat

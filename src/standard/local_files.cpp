#include "ports/local_files.h"

#include "standard/standard_file_system.h"

namespace kursomat {

std::unique_ptr<FileSystem> MakeLocalFiles() {
    return std::make_unique<StandardFileSystem>(std::filesystem::path("."));
}

bool MoveFileInPlace(const std::filesystem::path& finished, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(finished, target, error);
    return !error;
}

}  // namespace kursomat

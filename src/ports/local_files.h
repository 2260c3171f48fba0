#pragma once
// The files of the machine the tool runs on, read as the program reads them there, and the
// system's word on when they change.

#include <filesystem>
#include <memory>

#include "platform/file_system.h"
#include "platform/folder_changes.h"

namespace kursomat::check {

std::unique_ptr<FileSystem> MakeLocalFiles();
std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder);

}  // namespace kursomat::check

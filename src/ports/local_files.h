#pragma once
// The files of the machine a tool runs on, read as the program reads them there, and the
// system's word on when a folder changes. Each system's folder implements these; the build picks
// the one of the system it builds for.

#include <filesystem>
#include <memory>

#include "ports/file_system.h"
#include "ports/folder_changes.h"

namespace kursomat {

std::unique_ptr<FileSystem> MakeLocalFiles();
std::unique_ptr<FolderChanges> MakeFolderChanges(const std::filesystem::path& folder);
// Puts a finished file in the place of `target` in one step, over a file that stands there or
// where none does, so that a reader finds the old bytes or the new ones. False when the system
// refuses; `finished` then stays where it was.
bool MoveFileInPlace(const std::filesystem::path& finished, const std::filesystem::path& target);

}  // namespace kursomat

#pragma once
// The files of the machine the tool runs on, read as the program reads them there.

#include <memory>

#include "platform/file_system.h"

namespace kursomat::check {

std::unique_ptr<FileSystem> MakeLocalFiles();

}  // namespace kursomat::check

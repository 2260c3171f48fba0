#pragma once

#include <optional>

#include "text/code_page.h"

namespace kursomat::windows {

// The table of a single-byte code page as the system converts it; nullopt for a code page whose
// characters may take more than one byte, or one the system does not know.
std::optional<SingleByteCodePage::Table> SingleByteTableOf(unsigned codePage);

// The system's ANSI code page when it is single-byte and keeps ASCII apart (every ANSI code page
// does), else Windows-1251.
SingleByteCodePage SystemCodePage();

}  // namespace kursomat::windows

#pragma once
// The ini subcommand: the two settings as start-up reads them, and whether it goes on.

#include <ostream>
#include <string_view>

#include "kursomat_check/arguments.h"
#include "text/settings.h"

namespace kursomat::check {

Settings SettingsOfBytes(std::string_view bytes);

// Prints the settings and the verdict; true when start-up accepts them.
bool ReportSettings(const Settings& settings, OutputFormat format, std::ostream& out);

// One line per note on the bytes, each naming `fileLabel`.
void WriteSettingsNotes(std::ostream& err, std::string_view fileLabel, std::string_view bytes);

}  // namespace kursomat::check

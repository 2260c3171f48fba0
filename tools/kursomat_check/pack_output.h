#pragma once
// Prints the pack subcommand's findings: the id and commands on the output, the notes on the
// error stream.

#include <ostream>
#include <string_view>

#include "arguments.h"
#include "pack_report.h"

namespace kursomat::check {

void WritePack(std::ostream& out, const PackReport& report, OutputFormat format);

// One line per note, each naming `fileLabel`.
void WritePackNotes(std::ostream& err, std::string_view fileLabel, const PackReport& report);

}  // namespace kursomat::check

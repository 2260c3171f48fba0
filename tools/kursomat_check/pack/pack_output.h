#pragma once
// Prints the pack subcommand's findings: the id and the commands on the output, each command as
// it is read, then the notes on the error stream.

#include <ostream>
#include <string_view>

#include "kursomat_check/arguments.h"
#include "kursomat_check/pack/pack_check.h"

namespace kursomat::check {

// Takes every command of `check`.
void WritePack(std::ostream& out, PackCheck& check, OutputFormat format);

// One line per note, each naming `fileLabel`.
void WritePackNotes(std::ostream& err, std::string_view fileLabel, const PackNotes& notes);

}  // namespace kursomat::check

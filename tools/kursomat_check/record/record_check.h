#pragma once
// The record subcommand: the desktop's pointer and buttons recorded until the stop key, written
// as a pack to OUT, or to the standard output when no OUT is given.

#include <ostream>

#include "kursomat_check/arguments.h"
#include "ports/pointer_recorder.h"

namespace kursomat::check {

// The exit code. Notes and the stop key's name go to `err`.
int RecordPack(const Arguments& arguments, PointerRecorder* recorder, std::ostream& out,
               std::ostream& err);

}  // namespace kursomat::check

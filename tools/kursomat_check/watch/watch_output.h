#pragma once
// watch's records as they come, each flushed at once: a line of tab-separated fields for a
// program, or a line of a table for a person, with a short reason for what a writer should fix.

#include <ostream>

#include "kursomat_check/arguments.h"
#include "kursomat_check/watch/watch_record.h"

namespace kursomat::check {

void WriteWatchHeader(std::ostream& out, OutputFormat format);
void WriteWatchRecord(std::ostream& out, const WatchRecord& record, OutputFormat format);

}  // namespace kursomat::check

#pragma once
// One tick of a run: data.xml read as the run reads it, then what the run makes of it. The
// program's repeat timer and kursomat-check's watch both tick through here.

#include <filesystem>

#include "pack/pack_file_reader.h"
#include "ports/clock.h"
#include "ports/file_system.h"
#include "run/pack_watch.h"
#include "text/settings.h"

namespace kursomat {

struct TickOutcome {
    PackFileReading reading;
    TickDecision decision;
};

// The clock is read after the file, as the decision is about the text just read.
TickOutcome RunTick(PackWatch& watch, FileSystem& files, const std::filesystem::path& folder,
                    SecondsClock& clock, const Settings& settings);

}  // namespace kursomat

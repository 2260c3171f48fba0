#pragma once
// Kursomat as a writer sees it through status.txt, on the fakes: Starts, ticks that take a new id
// from data.xml, plays of a set length, and a run's end, each at a moment of the fake clock.

#include <cstdint>
#include <optional>
#include <vector>

#include "fake_files.h"
#include "fake_watch_clock.h"
#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"
#include "run/run_status.h"
#include "text/code_page.h"

namespace kursomat::test {

class ProgramOnFakes {
public:
    ProgramOnFakes(FakeFiles& files, FakeWatchClock& clock) : files_(files), clock_(clock) {}

    // Writes status.txt as the program does once started, when status.txt stands.
    void Started() { Write(); }

    void StartAt(std::int64_t milliseconds) {
        clock_.At(milliseconds, [this] {
            status.runOn = true;
            ++status.starts;
            status.taken.reset();
            status.played.reset();
            status.ended.reset();
            lastId_ = 0;
            Write();
            Tick(status.starts);
        });
    }
    void EndAt(std::int64_t milliseconds, RunEnd cause) {
        clock_.At(milliseconds, [this, cause] {
            if (!status.runOn) return;
            status.runOn = false;
            status.ended = cause;
            Write();
        });
    }

    // Ticks once a period; none while a pack plays.
    std::int64_t periodMilliseconds = 100;
    std::int64_t playMilliseconds = 0;
    // False: the run takes nothing, as one whose ticks never come.
    bool takes = true;
    RunStatus status;
    std::vector<std::int32_t> taken;

private:
    void Write() {
        if (files_.Has(kStatusFileName)) files_.Put(kStatusFileName, StatusText(status));
    }
    void Tick(std::uint64_t run) {
        if (!status.runOn || status.starts != run) return;
        std::int64_t next = clock_.Milliseconds() + periodMilliseconds;
        const auto bytes = files_.files.find(files_.folder / std::filesystem::path(kPackFileName));
        const std::optional<std::int32_t> id =
            takes && bytes != files_.files.end() && bytes->second
                ? ReadPackId(*bytes->second, SingleByteCodePage::Windows1251())
                : std::nullopt;
        if (id && *id != lastId_) {
            lastId_ = *id;
            taken.push_back(*id);
            status.taken = *id;
            Write();
            next += playMilliseconds;
            clock_.At(clock_.Milliseconds() + playMilliseconds, [this, run, id = *id] {
                if (!status.runOn || status.starts != run) return;
                status.played = id;
                Write();
            });
        }
        clock_.At(next, [this, run] { Tick(run); });
    }

    FakeFiles& files_;
    FakeWatchClock& clock_;
    std::int32_t lastId_ = 0;
};

}  // namespace kursomat::test

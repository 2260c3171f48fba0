#pragma once
// What a tick of a run makes of data.xml: a new pack to play, a new text its writer may still be
// writing, or nothing new; and then whether the run has waited too long for a new pack. It keeps
// what it needs from one tick to the next, and knows no window, timer or message box.

#include <cstdint>
#include <memory>
#include <optional>

#include "pack/command_list.h"
#include "pack/pack_file_reader.h"
#include "text/code_page.h"

namespace kursomat {

struct TickDecision {
    enum class Verdict {
        Taken,       // a new pack: `id` and `commands` are to be played now
        Unfinished,  // a new id in a text that does not look finished and has not yet stayed
                     // the same
        NothingNew,
    };
    Verdict verdict = Verdict::NothingNew;
    std::int32_t id = 0;
    std::shared_ptr<const CommandList> commands;
    // No new pack, and more whole seconds than the wait time passed since the last one.
    bool timedOut = false;
};

class PackWatch {
public:
    explicit PackWatch(const SingleByteCodePage& codePage) : codePage_(codePage) {}

    // How long a new text that does not look finished must stay the same before it is taken.
    static constexpr double kUnfinishedTextSettleSeconds = 2.0;

    // `nowSeconds` is read on a monotonic clock. `onlyTick`: the run has no other tick (its timer
    // stays disarmed), so the text is taken as it was read.
    TickDecision Decide(const PackFileReading& reading, double nowSeconds, float waitSeconds,
                        bool onlyTick);

    // A new run waits the full wait time before it can time out; the id and the unfinished text
    // of an earlier run are forgotten.
    void RunStarts(double nowSeconds);
    void RunStops();

    std::int32_t LastPackId() const { return lastPackId_; }
    const SingleByteCodePage& CodePage() const { return codePage_; }

private:
    // A new text that does not look finished, as the first tick that read it saw it.
    struct UnfinishedText {
        std::size_t size = 0;
        std::uint64_t hash = 0;
        double firstReadSeconds = 0.0;
    };

    // What a file that was read says, from its bytes and the id the read found there: a new
    // pack, a new text still unfinished, or nothing new.
    TickDecision Judge(const PackFileReading& reading, double nowSeconds, bool onlyTick);
    // Keeps `bytes` as the unfinished text, its wait starting now, unless they are the text kept.
    void RecordUnfinished(std::string_view bytes, double nowSeconds);
    // Whether the unfinished text kept has stayed the same long enough by `nowSeconds`.
    bool UnfinishedSettled(double nowSeconds) const;
    bool TimedOut(double nowSeconds, float waitSeconds) const;

    const SingleByteCodePage& codePage_;
    std::int32_t lastPackId_ = 0;
    std::optional<double> lastPackSeconds_;
    std::optional<UnfinishedText> unfinished_;
};

}  // namespace kursomat

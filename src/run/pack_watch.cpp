#include "run/pack_watch.h"

#include <cmath>
#include <new>

#include "pack/pack_parser.h"

namespace kursomat {
namespace {

// FNV-1a over the bytes: with the size, enough to tell a text that changed.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

TickDecision PackWatch::Decide(const PackFileReading& reading, double nowSeconds, float waitSeconds,
                               bool onlyTick) {
    TickDecision decision;
    switch (reading.outcome) {
        case PackFileReading::Outcome::Unreadable:
            // A file that cannot be read tells nothing: the wait for an unfinished text goes on.
            break;
        case PackFileReading::Outcome::KnownId:
            unfinished_.reset();
            break;
        case PackFileReading::Outcome::WasMissing:
            unfinished_.reset();
            decision = Judge(reading, nowSeconds, onlyTick);
            break;
        case PackFileReading::Outcome::Read:
            decision = Judge(reading, nowSeconds, onlyTick);
            break;
    }
    if (decision.verdict != TickDecision::Verdict::Taken) {
        decision.timedOut = TimedOut(nowSeconds, waitSeconds);
    }
    return decision;
}

TickDecision PackWatch::Judge(const PackFileReading& reading, double nowSeconds, bool onlyTick) {
    const std::optional<std::int32_t> id = reading.id;
    if (!id || *id == lastPackId_) {
        unfinished_.reset();
        return {};
    }
    const std::string_view bytes = reading.bytes;
    if (!onlyTick && !PackLooksFinishedFrom(bytes, reading.idEnd, codePage_)) {
        RecordUnfinished(bytes, nowSeconds);
        if (!UnfinishedSettled(nowSeconds)) {
            return {TickDecision::Verdict::Unfinished, *id, nullptr, false};
        }
    }
    std::shared_ptr<const CommandList> commands;
    try {
        commands = std::make_shared<const CommandList>(ParseCommands(bytes, codePage_));
    } catch (const std::bad_alloc&) {
        return {};  // too many commands to hold: no new pack, and the program goes on
    }
    unfinished_.reset();
    lastPackId_ = *id;
    lastPackSeconds_ = nowSeconds;
    return {TickDecision::Verdict::Taken, *id, std::move(commands), false};
}

void PackWatch::RecordUnfinished(std::string_view bytes, double nowSeconds) {
    const UnfinishedText seen{bytes.size(), HashOf(bytes), nowSeconds};
    if (!unfinished_ || unfinished_->size != seen.size || unfinished_->hash != seen.hash) {
        unfinished_ = seen;
    }
}

bool PackWatch::UnfinishedSettled(double nowSeconds) const {
    if (!unfinished_) return false;
    // In whole microseconds, so that a difference of exactly 2 s never reads as a little less.
    const double settled = nowSeconds - unfinished_->firstReadSeconds;
    return std::llround(settled * 1e6) >= std::llround(kUnfinishedTextSettleSeconds * 1e6);
}

bool PackWatch::TimedOut(double nowSeconds, float waitSeconds) const {
    if (!lastPackSeconds_) return false;
    // Whole-second marks passed, as a clock that shows whole seconds counts them.
    const double elapsed = std::floor(nowSeconds) - std::floor(*lastPackSeconds_);
    return elapsed > static_cast<double>(waitSeconds);
}

void PackWatch::RunStarts(double nowSeconds) {
    if (lastPackSeconds_) lastPackSeconds_ = nowSeconds;
    unfinished_.reset();
}

void PackWatch::RunStops() {
    lastPackId_ = 0;
    unfinished_.reset();
}

}  // namespace kursomat

// How exact and how cheap the playback's waits are on the real Windows build (run under Wine): a
// glide of several seconds played by PlayCommands with the program's own waits on each of the
// pump's two paths and, in the same run, with a reference wait that spins, a floor that sleeps and
// the short path's waits under the rule before the deadlines (each step its length from its set).
// For each: every step measured inside the program (from one pointer set to the next), every step
// seen from outside (the time between pointer moves reaching a window of a second thread), the
// glide's whole length against T + 10 ms (T the glide's time), and the processor time of the
// program and of the Wine server. The glides are played in rounds, each kind in turn, so that a
// change in the machine's load falls on every kind alike; the figures pool every round. Options:
// --seconds=S (the glide, default 5), --rounds=N (default 3), --wineserver-pid=PID.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "busy_waits.h"
#include "error_summary.h"
#include "playback/playback.h"
#include "playback/pumping_wait.h"
#include "pointer_observer.h"
#include "processor_time.h"
#include "sleep_only_waits.h"
#include "step_from_set_waits.h"
#include "timed_pointer.h"
#include "windows/desktop_pointer.h"
#include "windows/performance_clock.h"
#include "windows/short_sleep.h"
#include "windows/thread_message_pump.h"

namespace kursomat::bench {
namespace {

constexpr double kStepSeconds = kStepMilliseconds / 1000.0;
constexpr double kMaxInsideError = 1e-3;  // each step within 1 ms of its length
constexpr double kMaxProcessorShare = 0.1;
// A glide's length beyond T + 10 ms and its first and last sets.
constexpr double kMaxGlideExcess = 1e-3;

struct Options {
    double glideSeconds = 5;
    int rounds = 3;
    std::optional<std::uint32_t> wineServerPid;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--seconds=")) {
            options.glideSeconds = std::atof(argv[i] + 10);
        } else if (argument.starts_with("--rounds=")) {
            options.rounds = std::max(1, std::atoi(argv[i] + 9));
        } else if (argument.starts_with("--wineserver-pid=")) {
            options.wineServerPid = static_cast<std::uint32_t>(std::atol(argv[i] + 17));
        }
    }
    return options;
}

class AlwaysRunning final : public PlaybackRun {
public:
    bool IsOn() const override { return true; }
};

// A diagonal across most of the screen, so that every step moves the pointer.
struct Glide {
    Point from;
    CommandItem move;
};

Glide MakeGlide(double seconds) {
    const std::int32_t width = GetSystemMetrics(SM_CXSCREEN);
    const std::int32_t height = GetSystemMetrics(SM_CYSCREEN);
    const auto milliseconds = static_cast<std::int32_t>(seconds * 1000);
    return {{100, 100}, {CommandCode::Move, width - 100, height - 100, milliseconds}};
}

struct QuietRun {
    std::vector<double> stepSeconds;  // each step, from one pointer set to the next, inside
    std::vector<double> setSeconds;   // each pointer set, measured inside
    // From the first pointer set to the end of the last, one a round.
    std::vector<double> glideSeconds;
    double programProcessor = 0;
    std::optional<double> serverProcessor;
};

// Processor times summed, waits, sets and glides in one list.
void Pool(QuietRun& pooled, const QuietRun& run) {
    pooled.stepSeconds.insert(pooled.stepSeconds.end(), run.stepSeconds.begin(),
                              run.stepSeconds.end());
    pooled.setSeconds.insert(pooled.setSeconds.end(), run.setSeconds.begin(), run.setSeconds.end());
    pooled.glideSeconds.insert(pooled.glideSeconds.end(), run.glideSeconds.begin(),
                               run.glideSeconds.end());
    pooled.programProcessor += run.programProcessor;
    if (run.serverProcessor) {
        pooled.serverProcessor = pooled.serverProcessor.value_or(0) + *run.serverProcessor;
    }
}

struct Measured {
    const char* name = "";
    QuietRun quiet;
    std::vector<double> outsideStepSeconds;
    // The steps seen from outside summed, one a round.
    std::vector<double> outsideGlideSeconds;
    // One between each point of the glide and the next, in every round.
    std::size_t stepsAsked = 0;
};

double TotalProcessor(const QuietRun& run) {
    return run.programProcessor + run.serverProcessor.value_or(0);
}

// What the waits themselves cost: the processor time beyond the floor's, the pointer sets', as a
// share of the busy reference's.
double WaitsOwnShare(const Measured& waits, const Measured& busy, const Measured& sleepOnly) {
    return (TotalProcessor(waits.quiet) - TotalProcessor(sleepOnly.quiet)) /
           TotalProcessor(busy.quiet);
}

std::optional<double> ServerSeconds(const Options& options) {
    if (!options.wineServerPid) return std::nullopt;
    return LinuxProcessorSeconds(*options.wineServerPid);
}

void PlayGlide(const Glide& glide, PlaybackWaits& waits, Pointer& pointer) {
    PlayCommands({glide.move}, AlwaysRunning(), pointer, waits);
}

// Without the observer, whose window would add its own work to the processor times.
QuietRun PlayQuietly(const Glide& glide, PlaybackWaits& waits, SecondsClock& clock,
                     const Options& options) {
    windows::DesktopPointer desktop;
    desktop.SetCursorPos(glide.from);
    TimedPointer pointer(desktop, clock);
    const double programBefore = ProgramProcessorSeconds();
    const std::optional<double> serverBefore = ServerSeconds(options);
    PlayGlide(glide, waits, pointer);
    QuietRun run;
    run.glideSeconds.push_back(pointer.SpanSeconds());
    run.programProcessor = ProgramProcessorSeconds() - programBefore;
    if (const std::optional<double> serverAfter = ServerSeconds(options);
        serverBefore && serverAfter) {
        run.serverProcessor = *serverAfter - *serverBefore;
    }
    run.stepSeconds = pointer.StepSeconds();
    run.setSeconds = pointer.SetSeconds();
    return run;
}

// The time between one pointer move seen from outside and the next: one step each.
std::vector<double> PlayObserved(const Glide& glide, PlaybackWaits& waits) {
    windows::DesktopPointer pointer;
    pointer.SetCursorPos(glide.from);
    PointerObserver observer;
    Sleep(200);  // let the observer's window settle
    PlayGlide(glide, waits, pointer);
    const std::vector<PointerMove> moves = observer.Finish();
    std::vector<double> steps;
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const bool moved = moves[i].x != moves[i - 1].x || moves[i].y != moves[i - 1].y;
        if (moved) steps.push_back(moves[i].seconds - moves[i - 1].seconds);
    }
    return steps;
}

double Milliseconds(double seconds) {
    return seconds * 1e3;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[(values.size() - 1) / 2];
}

// A glide of T ms keeps its time: T + 10 ms from its first set to its last, besides the two.
double PromisedGlideSeconds(const Glide& glide) {
    return (glide.move.time + kStepMilliseconds) / 1000.0;
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

void PrintTable(const std::vector<Measured>& kinds, const Glide& glide, int rounds) {
    std::printf(
        "\nPlayback under Wine: a glide of %.3f s in steps of %d ms, played with each wait "
        "in turn, %d rounds\n",
        glide.move.time / 1000.0, kStepMilliseconds, rounds);
    std::printf("%-8s | %-26s | %-26s | %-35s | %-28s\n", "", "each step, inside: error ms",
                "each step, outside: error", "glide, median of the rounds",
                "processor time, s, all rounds, % of a core");
    std::printf("%-8s | %8s %8s %8s | %8s %8s %8s | %8s %8s %8s %8s | %8s %8s %9s %6s\n", "wait",
                "median", "p99", "worst", "median", "p99", "worst", "length s", "-T-10 ms",
                "set ms", "out s", "program", "server", "total", "core");
    for (const Measured& kind : kinds) {
        const ErrorSummary inside = SummarizeErrors(kind.quiet.stepSeconds, kStepSeconds);
        const ErrorSummary outside = SummarizeErrors(kind.outsideStepSeconds, kStepSeconds);
        const ErrorSummary set = SummarizeErrors(kind.quiet.setSeconds, 0);
        char server[16] = "n/a";
        if (kind.quiet.serverProcessor) {
            std::snprintf(server, sizeof server, "%.3f", *kind.quiet.serverProcessor);
        }
        const double length = Median(kind.quiet.glideSeconds);
        const double total = TotalProcessor(kind.quiet);
        const double played =
            std::accumulate(kind.quiet.glideSeconds.begin(), kind.quiet.glideSeconds.end(), 0.0);
        std::printf(
            "%-8s | %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %8.4f %8.3f %8.3f %8.4f | %8.3f %8s "
            "%9.3f %5.1f%%\n",
            kind.name, Milliseconds(inside.median), Milliseconds(inside.percentile99),
            Milliseconds(inside.worst), Milliseconds(outside.median),
            Milliseconds(outside.percentile99), Milliseconds(outside.worst), length,
            Milliseconds(length - PromisedGlideSeconds(glide)), Milliseconds(set.median),
            Median(kind.outsideGlideSeconds), kind.quiet.programProcessor, server, total,
            100 * total / played);
    }
    std::printf(
        "(glide: length from the first pointer set's start to the last one's end, -T-10: that "
        "length less %.3f s, out: the steps seen outside summed; core: the processor time over the "
        "quiet glides' lengths; %zu steps inside; steps seen outside: ",
        PromisedGlideSeconds(glide), kinds.front().quiet.stepSeconds.size());
    for (const Measured& kind : kinds) {
        std::printf("%s %zu of %zu%s", kind.name, kind.outsideStepSeconds.size(), kind.stepsAsked,
                    &kind == &kinds.back() ? ")\n" : ", ");
    }
}

void PrintGoals(const Measured& program, bool taken, const Measured& busy,
                const Measured& sleepOnly, const Glide& glide) {
    const double share = TotalProcessor(program.quiet) / TotalProcessor(busy.quiet);
    const double floorShare = TotalProcessor(sleepOnly.quiet) / TotalProcessor(busy.quiet);
    const ErrorSummary inside = SummarizeErrors(program.quiet.stepSeconds, kStepSeconds);
    const ErrorSummary outside = SummarizeErrors(program.outsideStepSeconds, kStepSeconds);
    const ErrorSummary busyOutside = SummarizeErrors(busy.outsideStepSeconds, kStepSeconds);
    std::printf("\nGoals for the program's waits on the %s path%s:\n", program.name,
                taken ? " (the one the program takes here)" : "");
    std::printf(
        "  processor time, program and Wine server: %.1f%% of the busy reference's "
        "(at most %.0f%%): %s\n",
        share * 100, kMaxProcessorShare * 100, Verdict(share <= kMaxProcessorShare));
    std::printf(
        "    (the floor, the pointer sets with waits that never pump: %.1f%%; the waits' own "
        "share: %.1f%%)\n",
        floorShare * 100, WaitsOwnShare(program, busy, sleepOnly) * 100);
    std::printf(
        "  each step inside the program, 99th percentile of the error: %.3f ms "
        "(within %.0f ms): %s\n",
        Milliseconds(inside.percentile99), Milliseconds(kMaxInsideError),
        Verdict(inside.percentile99 <= kMaxInsideError));
    std::printf(
        "  steps seen from outside, median error: %.3f ms, the busy reference's %.3f ms "
        "(no worse): %s\n",
        Milliseconds(outside.median), Milliseconds(busyOutside.median),
        Verdict(outside.median <= busyOutside.median));
    std::printf(
        "  steps seen from outside, 99th percentile of the error: %.3f ms, the busy "
        "reference's %.3f ms (no worse): %s\n",
        Milliseconds(outside.percentile99), Milliseconds(busyOutside.percentile99),
        Verdict(outside.percentile99 <= busyOutside.percentile99));
    const double excess = Median(program.quiet.glideSeconds) - PromisedGlideSeconds(glide);
    const double allowed = kMaxGlideExcess + 2 * Median(program.quiet.setSeconds);
    std::printf(
        "  the glide's length, median of the rounds: %.3f ms over %.3f s (within %.0f ms plus two "
        "sets, %.3f ms): %s\n",
        Milliseconds(excess), PromisedGlideSeconds(glide), Milliseconds(kMaxGlideExcess),
        Milliseconds(allowed), Verdict(std::abs(excess) <= allowed));
}

// The short path's waits under the rule before the deadlines, measured in the same rounds.
void PrintPreviousRule(const Measured& previous, const Measured& busy, const Measured& sleepOnly,
                       const Glide& glide) {
    std::printf(
        "\nThe short path under the rule before the deadlines (each step its length from its own "
        "set):\n");
    std::printf(
        "  processor time, program and Wine server: %.1f%% of the busy reference's; the waits' "
        "own share: %.1f%%\n",
        TotalProcessor(previous.quiet) / TotalProcessor(busy.quiet) * 100,
        WaitsOwnShare(previous, busy, sleepOnly) * 100);
    std::printf("  the glide's length, median of the rounds: %.3f ms over %.3f s\n",
                Milliseconds(Median(previous.quiet.glideSeconds) - PromisedGlideSeconds(glide)),
                PromisedGlideSeconds(glide));
}

}  // namespace
}  // namespace kursomat::bench

int main(int argc, char** argv) {
    using namespace kursomat;
    using namespace kursomat::bench;
    const Options options = ParseOptions(argc, argv);
    const Glide glide = MakeGlide(options.glideSeconds);
    windows::PerformanceClock clock;
    windows::ThreadMessagePump shortSleepPump(clock, windows::WaitPath::PreciseShortSleep);
    windows::ThreadMessagePump timerPump(clock, windows::WaitPath::WaitableTimer);
    PumpingWaits shortSleepWaits(clock, shortSleepPump);
    PumpingWaits timerWaits(clock, timerPump);
    BusyWaits busy(clock, timerPump);
    SleepOnlyWaits sleepOnly(clock);
    StepFromSetWaits previous(clock, shortSleepPump);
    struct Kind {
        const char* name;
        PlaybackWaits& waits;
    };
    // The previous rule beside the short path's, so that the two take turns in every round.
    enum { kShort, kPrevious, kTimer, kBusy, kSleep };
    const Kind kinds[] = {{"short", shortSleepWaits},
                          {"from-set", previous},
                          {"timer", timerWaits},
                          {"busy", busy},
                          {"sleep", sleepOnly}};
    const auto points = static_cast<std::size_t>(glide.move.time / kStepMilliseconds) + 1;
    std::vector<Measured> measured;
    for (const Kind& kind : kinds) {
        Measured run;
        run.name = kind.name;
        run.stepsAsked = (points - 1) * static_cast<std::size_t>(options.rounds);
        measured.push_back(std::move(run));
    }
    // In each round the quiet glides one after the other, then the observed ones: processor times
    // are compared across glides a few seconds apart, under the same load as far as can be.
    for (int round = 1; round <= options.rounds; ++round) {
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            std::printf("round %d: playing the glide with the %s waits...\n", round, kinds[i].name);
            std::fflush(stdout);
            Pool(measured[i].quiet, PlayQuietly(glide, kinds[i].waits, clock, options));
        }
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            std::printf("round %d: playing the glide with the %s waits, watched from outside...\n",
                        round, kinds[i].name);
            std::fflush(stdout);
            const std::vector<double> steps = PlayObserved(glide, kinds[i].waits);
            measured[i].outsideStepSeconds.insert(measured[i].outsideStepSeconds.end(),
                                                  steps.begin(), steps.end());
            measured[i].outsideGlideSeconds.push_back(
                std::accumulate(steps.begin(), steps.end(), 0.0));
        }
    }
    PrintTable(measured, glide, options.rounds);
    // As the program chooses its path.
    const bool shortSleepTaken = windows::ShortSleep(clock).ProvesPrecise();
    PrintGoals(measured[kShort], shortSleepTaken, measured[kBusy], measured[kSleep], glide);
    PrintPreviousRule(measured[kPrevious], measured[kBusy], measured[kSleep], glide);
    PrintGoals(measured[kTimer], !shortSleepTaken, measured[kBusy], measured[kSleep], glide);
    if (!measured[kShort].quiet.serverProcessor) {
        std::printf("(no --wineserver-pid, or no /proc: the Wine server's time is not counted)\n");
    }
    return 0;
}

// How soon a run stops and how freely keys pass while the program is busy, measured on a real
// kursomat.exe from outside, as the end-to-end tests drive it (run under Wine):
//   stop: the time from the X of Alt+X to the last click that reaches the desktop, while the
//         program plays a pack of clicks without pauses (a low-level mouse hook sees the clicks);
//   keys: the delay of key strokes, one every 50 ms, from SendInput to their key-down in a window
//         of the benchmark's own, while the program reads and parses a large new pack (from the
//         start of its writing until the pack's first command plays), and, for reference, while
//         the run idles.
// Each round starts the program anew in a scratch folder. Not a test: it measures and reports.
// Usage: stop_latency_benchmark PROGRAM [--rounds=N] [--clicks=N] [--pack-mb=N] [--only=stop|keys]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "button_recorder.h"
#include "focus_window.h"
#include "key_injector.h"
#include "paced_key_strokes.h"
#include "pack_text.h"
#include "pointer_tracker.h"
#include "scratch_program.h"
#include "wait_until.h"

namespace kursomat::bench {
namespace {

using namespace std::chrono_literals;
using e2e::Milliseconds;
using e2e::RecordClock;
using e2e::ScreenPoint;

// Where the clicks land: empty desktop, away from the benchmark's window.
constexpr ScreenPoint kClickSpot{400, 500};
constexpr ScreenPoint kFocusWindowPlace{1000, 800};
// Where the large pack's first command moves the pointer, which shows that its play has begun.
constexpr ScreenPoint kLargePackStart{600, 300};
constexpr WORD kTypedKey = 'K';
constexpr std::chrono::milliseconds kKeyInterval = 50ms;
// Clicks that must have reached the desktop before Alt+X, so that the play is well under way.
constexpr std::size_t kClicksBeforeStop = 200;
// No click for this long: the play is over.
constexpr std::chrono::milliseconds kQuietAfterStop = 3s;
constexpr std::chrono::milliseconds kAppears = 10s;
// How long strokes are waited for once the measure is over; one later than that counts with
// this wait.
constexpr std::chrono::milliseconds kKeysArrive = 30s;

struct Options {
    std::filesystem::path program;
    int rounds = 3;
    std::size_t clicks = 30000;
    std::size_t packMegabytes = 300;
    bool stop = true;
    bool keys = true;
};

Options ParseOptions(int argc, wchar_t** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        if (argument.starts_with(L"--rounds=")) {
            options.rounds = std::max(1, _wtoi(argv[i] + 9));
        } else if (argument.starts_with(L"--clicks=")) {
            options.clicks = static_cast<std::size_t>(std::max(1, _wtoi(argv[i] + 9)));
        } else if (argument.starts_with(L"--pack-mb=")) {
            options.packMegabytes = static_cast<std::size_t>(std::max(1, _wtoi(argv[i] + 10)));
        } else if (argument == L"--only=stop") {
            options.keys = false;
        } else if (argument == L"--only=keys") {
            options.stop = false;
        } else {
            options.program = argument;
        }
    }
    if (options.program.empty()) throw std::runtime_error("no program given");
    return options;
}

double ToMs(RecordClock::duration duration) {
    return Milliseconds(duration).count();
}

// The program in a scratch folder with a period of 0.1 s and no timeout within any round.
ScratchProgram StartedWith(const Options& options, const std::string& pack) {
    return ScratchProgram(options.program,
                          {{"INI.txt", e2e::Settings("0.1", "3600")}, {"data.xml", pack}});
}

struct StopRound {
    double clicksPerSecond = 0;
    double stopToLastClickMs = 0;
    std::size_t clicksAfterStop = 0;
    std::size_t clicksInAll = 0;
};

StopRound MeasureStop(const Options& options) {
    const ScratchProgram program =
        StartedWith(options, e2e::ClicksWithoutPausesPack(1, kClickSpot, options.clicks));
    const e2e::ButtonRecorder buttons;
    const e2e::FocusWindow front(kFocusWindowPlace);
    program.StartRunPastCountdown();
    // As a user working in another window would; the clicks on the desktop may take the front
    // from it again, and the hook sees Alt+X either way.
    front.TakeFocus(kAppears);
    if (!buttons.WaitForCount(2 * kClicksBeforeStop, 60s)) {
        throw std::runtime_error("the clicks did not begin");
    }
    const RecordClock::time_point xDown = e2e::TypeAltX();
    e2e::WaitUntil([&] { return RecordClock::now() - *buttons.LatestAt() >= kQuietAfterStop; },
                   480s);

    const std::vector<e2e::Recorded<e2e::ButtonEvent>> events = buttons.RecordedEvents();
    StopRound round;
    std::size_t clicksBeforeStop = 0;
    for (const auto& event : events) {
        if (event.event.action != e2e::ButtonAction::LeftDown) continue;
        ++round.clicksInAll;
        if (event.at > xDown) {
            ++round.clicksAfterStop;
        } else {
            ++clicksBeforeStop;
        }
    }
    round.clicksPerSecond =
        static_cast<double>(clicksBeforeStop) / (ToMs(xDown - events.front().at) / 1000);
    round.stopToLastClickMs = std::max(0.0, ToMs(events.back().at - xDown));
    return round;
}

// How long the strokes took to reach the window. A stroke that never arrived while we waited
// took at least as long as we waited for it: the worst figure is then a lower bound.
struct DelaySummary {
    std::size_t count = 0;
    std::size_t missing = 0;
    double medianMs = 0;
    double worstMs = 0;
    std::size_t overOneSecond = 0;
};

// Once each stroke sent has reached the window (after its first `earlier` keys) or a few seconds
// have passed.
DelaySummary DelaysWhenArrived(const e2e::PacedKeyStrokes& strokes, const e2e::FocusWindow& front,
                               std::size_t earlier) {
    const std::vector<RecordClock::time_point> sent = strokes.SentAt();
    const auto delays = [&] {
        std::vector<e2e::Recorded<e2e::KeyMessage>> keys = front.RecordedKeys();
        keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(earlier));
        return e2e::DelaysOf(sent, keys, kTypedKey);
    };
    e2e::WaitUntil([&] { return delays().missing == 0; }, kKeysArrive);
    const e2e::KeyDelays measured = delays();

    DelaySummary summary;
    summary.count = sent.size();
    summary.missing = measured.missing;
    std::vector<double> ms;
    for (const Milliseconds delay : measured.delays) ms.push_back(delay.count());
    // The strokes not arrived are the last ones sent; the first of them waited longest.
    if (measured.missing > 0) {
        const RecordClock::time_point now = RecordClock::now();
        for (std::size_t index = sent.size() - measured.missing; index < sent.size(); ++index) {
            ms.push_back(ToMs(now - sent[index]));
        }
    }
    if (ms.empty()) return summary;
    std::sort(ms.begin(), ms.end());
    summary.medianMs = ms[ms.size() / 2];
    summary.worstMs = ms.back();
    summary.overOneSecond = static_cast<std::size_t>(
        std::count_if(ms.begin(), ms.end(), [](double delay) { return delay > 1000; }));
    return summary;
}

// Replaces the file with `bytes`, as a writer that writes its pack in one go; returns when the last
// byte was handed to the system, before the file is closed.
RecordClock::time_point WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write the large pack");
    constexpr std::size_t kChunk = 64u << 20;
    bool failed = false;
    for (std::size_t from = 0; from < bytes.size() && !failed; from += kChunk) {
        const DWORD length = static_cast<DWORD>(std::min(kChunk, bytes.size() - from));
        DWORD written = 0;
        failed =
            !WriteFile(file, bytes.data() + from, length, &written, nullptr) || written != length;
    }
    const RecordClock::time_point written = RecordClock::now();
    CloseHandle(file);
    if (failed) throw std::runtime_error("cannot write the large pack");
    return written;
}

struct KeysRound {
    DelaySummary idle;
    DelaySummary busy;
    double writeSeconds = 0;
    // Closing the file after its last byte was written.
    double closeSeconds = 0;
    // Negative when it never played.
    double writtenToFirstCommandSeconds = -1;
};

KeysRound MeasureKeys(const Options& options, const std::string& largePack) {
    const ScratchProgram program = StartedWith(options, e2e::ClickPack(1, kClickSpot));
    const e2e::ButtonRecorder buttons;
    const e2e::FocusWindow front(kFocusWindowPlace);
    program.StartRunPastCountdown();
    if (!buttons.WaitForCount(2, 30s)) throw std::runtime_error("the first pack did not play");
    // Followed from here on, where the first pack left the pointer, away from kLargePackStart.
    const e2e::PointerTracker pointer;
    if (!front.TakeFocus(kAppears)) throw std::runtime_error("our window did not get the focus");

    KeysRound round;
    {
        e2e::PacedKeyStrokes strokes(kTypedKey, kKeyInterval);
        e2e::LetTimePass(2s);
        strokes.Stop();
        round.idle = DelaysWhenArrived(strokes, front, 0);
    }

    const std::size_t keysBefore = front.RecordedKeys().size();
    e2e::PacedKeyStrokes strokes(kTypedKey, kKeyInterval);
    const RecordClock::time_point writing = RecordClock::now();
    const RecordClock::time_point written =
        WriteWhole(program.Folder().PathOf("data.xml"), largePack);
    const RecordClock::time_point closed = RecordClock::now();
    round.writeSeconds = ToMs(written - writing) / 1000;
    round.closeSeconds = ToMs(closed - written) / 1000;
    const bool played = pointer.WaitForVisit(kLargePackStart, 400s);
    if (played) {
        for (const auto& position : pointer.RecordedPath()) {
            if (position.event != kLargePackStart) continue;
            round.writtenToFirstCommandSeconds = ToMs(position.at - written) / 1000;
            break;
        }
    }
    strokes.Stop();
    round.busy = DelaysWhenArrived(strokes, front, keysBefore);
    return round;
}

// Strokes that never arrived count with the time waited for them, so the figures are at least
// that.
const char* LowerBound(const DelaySummary& delays) {
    return delays.missing > 0 ? ">= " : "";
}

void PrintDelays(const char* name, const DelaySummary& delays) {
    std::printf(
        "  %-6s %5zu keys, median %s%.1f ms, worst %s%.1f ms, over 1 s: %zu, not arrived: "
        "%zu\n",
        name, delays.count, LowerBound(delays), delays.medianMs, LowerBound(delays), delays.worstMs,
        delays.overOneSecond, delays.missing);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void RunStop(const Options& options) {
    std::printf("\nstop: Alt+X during a pack of %zu clicks without pauses\n", options.clicks);
    std::vector<double> stops;
    for (int round = 1; round <= options.rounds; ++round) {
        const StopRound measured = MeasureStop(options);
        stops.push_back(measured.stopToLastClickMs);
        std::printf(
            "  round %d: %8.1f ms from Alt+X to the last click, %zu clicks after Alt+X, "
            "%zu in all, %.0f clicks/s before it\n",
            round, measured.stopToLastClickMs, measured.clicksAfterStop, measured.clicksInAll,
            measured.clicksPerSecond);
        std::fflush(stdout);
    }
    std::printf("  Alt+X to the last click: median %.1f ms, worst round %.1f ms\n", Median(stops),
                *std::max_element(stops.begin(), stops.end()));
}

void RunKeys(const Options& options) {
    const std::size_t bytes = options.packMegabytes << 20;
    ULARGE_INTEGER freeBytes{};
    GetDiskFreeSpaceExW(std::filesystem::temp_directory_path().c_str(), &freeBytes, nullptr,
                        nullptr);
    if (freeBytes.QuadPart < 4 * static_cast<ULONGLONG>(bytes)) {
        throw std::runtime_error("too little disk space for the large pack");
    }
    const std::string largePack = e2e::LargePack(2, kLargePackStart, bytes);
    std::printf("\nkeys: one every %lld ms to a window of ours; the large pack: %.1f MB\n",
                static_cast<long long>(kKeyInterval.count()),
                static_cast<double>(largePack.size()) / (1 << 20));
    std::vector<double> worstBusy;
    std::vector<double> medianBusy;
    bool someNotArrived = false;
    for (int round = 1; round <= options.rounds; ++round) {
        const KeysRound measured = MeasureKeys(options, largePack);
        std::printf(
            "  round %d: written in %.2f s (closed %.2f s later), its first command %.2f s after "
            "the last byte\n",
            round, measured.writeSeconds, measured.closeSeconds,
            measured.writtenToFirstCommandSeconds);
        PrintDelays("idle", measured.idle);
        PrintDelays("busy", measured.busy);
        worstBusy.push_back(measured.busy.worstMs);
        medianBusy.push_back(measured.busy.medianMs);
        someNotArrived = someNotArrived || measured.busy.missing > 0;
        std::fflush(stdout);
    }
    const char* const atLeast = someNotArrived ? ">= " : "";
    std::printf("  key delay while busy, median of the rounds' medians: %s%.1f ms\n", atLeast,
                Median(medianBusy));
    std::printf(
        "  key delay while busy, worst: median of the rounds %s%.1f ms, worst round %s%.1f ms\n",
        atLeast, Median(worstBusy), atLeast, *std::max_element(worstBusy.begin(), worstBusy.end()));
}

void Run(const Options& options) {
    std::printf("program: %ls\n", options.program.c_str());
    if (options.stop) RunStop(options);
    if (options.keys) RunKeys(options);
}

}  // namespace
}  // namespace kursomat::bench

int wmain(int argc, wchar_t** argv) {
    try {
        kursomat::bench::Run(kursomat::bench::ParseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "stop_latency_benchmark: %s\n", error.what());
        return 1;
    }
}

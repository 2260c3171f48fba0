// How many packs a second a writer of data.xml gets played, measured on a real kursomat.exe from
// outside (run under Wine), at repeat periods of 0.1 s and 0.5 s:
//   rule:     writes the next pack only once status.txt shows the one before taken in its run,
//             reading the file every 5 ms;
//   sleep MS: writes a pack, then sleeps a fixed time (half a period, one, two), never reading
//             the status;
//   send each, send all (given the tool): `kursomat-check send --wait taken`, one process per
//             pack, or one process for all the packs, each pack a file written beforehand.
// Each pack is one click at the same place, with no pause after it or with a pause of 150 ms
// (a play that outlasts the period a sleeping writer guessed); the clicks that reach the desktop (a
// low-level mouse hook sees them) count the packs played, and the others were lost. Each writer
// writes to a run of its own. With the tool, the table ends with a process start's own cost: the
// tool started with --help and waited for. Not a test: it measures and reports. Usage:
// writer_benchmark PROGRAM [--packs=N] [--send-tool=KURSOMAT-CHECK]

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "button_recorder.h"
#include "check_tool_process.h"
#include "pack_text.h"
#include "scratch_program.h"
#include "status_file_reader.h"
#include "wait_until.h"

namespace kursomat::bench {
namespace {

using namespace std::chrono_literals;
using e2e::ScreenPoint;
using e2e::StatusFields;
using Clock = std::chrono::steady_clock;

constexpr ScreenPoint kClickSpot{400, 500};
constexpr std::chrono::milliseconds kAppears = 10s;
// Longer than any play and tick: the last pack written has played by then, or never will.
constexpr std::chrono::milliseconds kSettles = 3s;

struct Options {
    std::filesystem::path program;
    int packs = 30;
    std::optional<std::filesystem::path> sendTool;
};

Options ParseOptions(int argc, wchar_t** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument = argv[i];
        if (argument.starts_with(L"--packs=")) {
            options.packs = std::max(1, _wtoi(argv[i] + 8));
        } else if (argument.starts_with(L"--send-tool=")) {
            options.sendTool = std::filesystem::path(argument.substr(12));
        } else {
            options.program = argument;
        }
    }
    if (options.program.empty()) throw std::runtime_error("no program given");
    return options;
}

bool Has(const StatusFields& fields, const char* name, const std::string& value) {
    const auto found = fields.find(name);
    return found != fields.end() && found->second == value;
}

// The program in a scratch folder of its own with status.txt asked for, and its runs.
class StatusProgram {
public:
    StatusProgram(const std::filesystem::path& program, const char* period)
        : program_(program, {{"INI.txt", e2e::Settings(period, "3600")},
                             {"data.xml", e2e::Pack(0, {})},
                             {"status.txt", ""}}) {}

    // A new run on a pack of id 0, which no run plays; its number as status.txt gives it.
    std::string StartRun() {
        WritePack(e2e::Pack(0, {}));
        program_.StartRunPastCountdown();
        ++starts_;
        const std::string start = std::to_string(starts_);
        if (!e2e::WaitForStatus(
                Status(),
                [&](const StatusFields& f) {
                    return Has(f, "run", "on") && Has(f, "start", start);
                },
                kAppears)) {
            throw std::runtime_error("status.txt did not show the run");
        }
        return start;
    }
    void StopRun() const {
        program_.DoubleClickTrayIcon();
        if (!e2e::WaitForStatus(
                Status(), [](const StatusFields& f) { return Has(f, "run", "off"); }, kAppears)) {
            throw std::runtime_error("status.txt did not show the stop");
        }
    }
    void WriteBeside(const std::string& name, const std::string& bytes) const {
        program_.Folder().Write(name, bytes);
    }
    void WritePack(const std::string& bytes) const {
        if (!e2e::ReplaceByRename(program_.Folder().PathOf("data.xml"), bytes)) {
            throw std::runtime_error("data.xml could not be replaced");
        }
    }
    std::filesystem::path Status() const { return program_.Folder().PathOf("status.txt"); }

private:
    ScratchProgram program_;
    int starts_ = 0;
};

struct Delivery {
    std::string writer;
    int written = 0;
    int played = 0;
    double seconds = 0;
};

// How a writer hands its packs over.
struct Writer {
    enum class Kind { Rule, Sleep, SendEach, SendAll } kind = Kind::Rule;
    std::chrono::milliseconds sleep{0};  // Sleep

    std::string Name() const {
        switch (kind) {
            case Kind::Rule:
                break;
            case Kind::Sleep:
                return "sleep " + std::to_string(sleep.count()) + " ms";
            case Kind::SendEach:
                return "send each";
            case Kind::SendAll:
                return "send all";
        }
        return "rule";
    }
};

std::string PackOf(int id, int pauseMs) {
    return e2e::Pack(id, {e2e::Move(kClickSpot.x, kClickSpot.y, 0), e2e::Click(pauseMs)});
}

void WaitForTaken(const StatusProgram& program, const std::string& start, int id) {
    const std::string taken = std::to_string(id);
    if (!e2e::WaitForStatus(
            program.Status(),
            [&](const StatusFields& f) { return Has(f, "start", start) && Has(f, "taken", taken); },
            kAppears)) {
        throw std::runtime_error("pack " + taken + " was not taken");
    }
}

// `kursomat-check send PACKS... --wait taken` into the program's folder, waited for.
void Send(const std::filesystem::path& tool, const StatusProgram& program,
          std::vector<std::wstring> packs) {
    const std::filesystem::path folder = program.Status().parent_path();
    packs.insert(packs.begin(), L"send");
    packs.insert(packs.end(), {L"--wait", L"taken", L"--folder", folder.wstring()});
    const e2e::CheckToolProcess send(tool, packs, folder);
    const std::optional<DWORD> exit = send.WaitForExit(60s);
    if (exit != 0u) throw std::runtime_error("send failed: " + send.Output() + send.Errors());
}

// `pauseMs`: the pause after each pack's click. `tool`: kursomat-check, for the senders.
Delivery Deliver(StatusProgram& program, int packs, int pauseMs, const Writer& writer,
                 const std::optional<std::filesystem::path>& tool) {
    std::vector<std::wstring> files;
    if (tool) {
        for (int id = 1; id <= packs; ++id) {
            const std::string name = "p" + std::to_string(id) + ".xml";
            program.WriteBeside(name, PackOf(id, pauseMs));
            files.push_back(std::wstring(name.begin(), name.end()));
        }
    }
    const e2e::ButtonRecorder buttons;
    const std::string start = program.StartRun();
    const Clock::time_point began = Clock::now();
    if (writer.kind == Writer::Kind::SendAll) Send(*tool, program, files);
    for (int id = 1; id <= packs && writer.kind != Writer::Kind::SendAll; ++id) {
        switch (writer.kind) {
            case Writer::Kind::Rule:
                program.WritePack(PackOf(id, pauseMs));
                WaitForTaken(program, start, id);
                break;
            case Writer::Kind::Sleep:
                program.WritePack(PackOf(id, pauseMs));
                std::this_thread::sleep_for(writer.sleep);
                break;
            case Writer::Kind::SendEach:
                Send(*tool, program, {files[static_cast<std::size_t>(id - 1)]});
                break;
            case Writer::Kind::SendAll:
                break;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    e2e::LetTimePass(kSettles);
    program.StopRun();
    return {writer.Name(), packs, static_cast<int>(buttons.Count() / 2), seconds};
}

// What a process of the tool costs to start and end, doing nothing else: the mean of `runs`.
double ProcessStartMilliseconds(const std::filesystem::path& tool, int runs) {
    const Clock::time_point began = Clock::now();
    for (int run = 0; run < runs; ++run) {
        const e2e::CheckToolProcess help(tool, {L"--help"}, tool.parent_path());
        if (help.WaitForExit(60s) != 0u) throw std::runtime_error("kursomat-check --help failed");
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count() / runs;
}

void Run(const Options& options) {
    std::printf("%-7s %-6s %-14s %7s %7s %5s %8s %16s\n", "period", "pause", "writer", "written",
                "played", "lost", "seconds", "played a second");
    for (const auto& [period, milliseconds] : {std::pair{"0.1", 100}, std::pair{"0.5", 500}}) {
        StatusProgram program(options.program, period);
        const std::chrono::milliseconds ms(milliseconds);
        for (const int pauseMs : {0, 150}) {
            std::vector<Writer> writers{{Writer::Kind::Rule},
                                        {Writer::Kind::Sleep, ms / 2},
                                        {Writer::Kind::Sleep, ms},
                                        {Writer::Kind::Sleep, 2 * ms}};
            if (options.sendTool) {
                writers.push_back({Writer::Kind::SendEach});
                writers.push_back({Writer::Kind::SendAll});
            }
            for (const Writer& writer : writers) {
                const Delivery d =
                    Deliver(program, options.packs, pauseMs, writer, options.sendTool);
                std::printf("%-7s %-6d %-14s %7d %7d %5d %8.2f %16.2f\n", period, pauseMs,
                            d.writer.c_str(), d.written, d.played, d.written - d.played, d.seconds,
                            d.played / d.seconds);
                std::fflush(stdout);
            }
        }
    }
    if (options.sendTool) {
        constexpr int kStarts = 20;
        std::printf("a process start of kursomat-check (--help, the mean of %d): %.1f ms\n",
                    kStarts, ProcessStartMilliseconds(*options.sendTool, kStarts));
    }
}

}  // namespace
}  // namespace kursomat::bench

int wmain(int argc, wchar_t** argv) {
    try {
        kursomat::bench::Run(kursomat::bench::ParseOptions(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writer_benchmark: %s\n", error.what());
        return 1;
    }
}

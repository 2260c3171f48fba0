// How much a tick costs: one whose file holds the pack already played (an idle tick), with its id
// at the top as writers put it or at the end, and one that finds a new pack and parses it, against
// a plain baseline that reads the file into a kept buffer and finds every CR LF with memchr, and
// the new pack's parse by itself.
// After Google Benchmark's own output comes a table of each case against the baseline of the same
// file size, from the same run.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"
#include "pack_generator.h"
#include "ratio_table_reporter.h"
#include "standard/standard_file_system.h"

namespace kursomat::bench {
namespace {

constexpr int kPackId = 17;

// One folder per size and place of the id, made once: the benchmark measures reading, not
// writing.
const std::filesystem::path& FolderFor(std::size_t bytes, IdPlace idPlace = IdPlace::Top) {
    static std::map<std::pair<std::size_t, IdPlace>, std::filesystem::path> folders;
    auto [it, inserted] = folders.try_emplace({bytes, idPlace});
    if (inserted) {
        const std::string place = idPlace == IdPlace::Top ? "top" : "end";
        it->second = std::filesystem::temp_directory_path() /
                     ("kursomat-bench-" + std::to_string(bytes) + "-" + place);
        std::filesystem::create_directories(it->second);
        std::ofstream(it->second / "data.xml", std::ios::binary)
            << MakePackFile(bytes, kPackId, idPlace);
    }
    return it->second;
}

void ReportThroughput(benchmark::State& state, const std::filesystem::path& folder) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(folder / "data.xml"));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// What any reader of the file must do at least: open it, read it into a buffer it keeps from
// one reading to the next, and find every CR LF.
void Baseline(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    std::string buffer;
    for (auto _ : state) {
        std::ifstream in(folder / "data.xml", std::ios::binary | std::ios::ate);
        buffer.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        std::size_t lineEnds = 0;
        const char* cursor = buffer.data();
        const char* const end = buffer.data() + buffer.size();
        while (const void* hit =
                   std::memchr(cursor, '\r', static_cast<std::size_t>(end - cursor))) {
            cursor = static_cast<const char*>(hit) + 1;
            if (cursor < end && *cursor == '\n') ++lineEnds;
        }
        benchmark::DoNotOptimize(lineEnds);
    }
    ReportThroughput(state, folder);
}

// A tick whose file still holds the pack already played.
void Idle(benchmark::State& state, IdPlace idPlace) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)), idPlace);
    StandardFileSystem files(folder);
    for (auto _ : state) {
        const PackFileReading reading =
            ReadPackFile(files, folder, SingleByteCodePage::Windows1251(), kPackId);
        benchmark::DoNotOptimize(reading.outcome);
    }
    ReportThroughput(state, folder);
}

void IdleTick(benchmark::State& state) {
    Idle(state, IdPlace::Top);
}

void IdleTickIdAtEnd(benchmark::State& state) {
    Idle(state, IdPlace::End);
}

// A tick that finds a new pack: the whole file read once, its id found by the read, its end, its
// commands.
void NewPack(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    StandardFileSystem files(folder);
    std::size_t commands = 0;
    for (auto _ : state) {
        const PackFileReading reading =
            ReadPackFile(files, folder, SingleByteCodePage::Windows1251(), kPackId + 1);
        const SingleByteCodePage& codePage = SingleByteCodePage::Windows1251();
        benchmark::DoNotOptimize(reading.id);
        benchmark::DoNotOptimize(PackLooksFinishedFrom(reading.bytes, reading.idEnd, codePage));
        commands = ParseCommands(reading.bytes, codePage).size();
        benchmark::DoNotOptimize(commands);
    }
    ReportThroughput(state, folder);
    state.counters["commands"] = static_cast<double>(commands);
}

// The new pack's parse alone, from bytes already in memory: what bounds NewPack's ratio.
void ParseInMemory(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = *StandardFileSystem(folder).ReadWholeFile(folder / "data.xml");
    const SingleByteCodePage& codePage = SingleByteCodePage::Windows1251();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseCommands(bytes, codePage).size());
    }
    ReportThroughput(state, folder);
}

constexpr std::int64_t kKilobyte = 1 << 10;
constexpr std::int64_t kMegabyte = 1 << 20;
constexpr std::int64_t kSizes[] = {kKilobyte, kMegabyte, 50 * kMegabyte};

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t size : kSizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Baseline)->Apply(Sizes);
BENCHMARK(IdleTick)->Apply(Sizes);
BENCHMARK(IdleTickIdAtEnd)->Arg(50 * kMegabyte)->Unit(benchmark::kMicrosecond);
BENCHMARK(NewPack)->Apply(Sizes);
BENCHMARK(ParseInMemory)->Apply(Sizes);

}  // namespace
}  // namespace kursomat::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // An idle tick costs the same whatever the file's size, when the id stands at the top; a new
    // pack is read and parsed at close to the speed of reading the file at all.
    kursomat::bench::RatioTableReporter reporter("Baseline",
                                                 {
                                                     {.family = "IdleTick",
                                                      .bytes = 50 * kursomat::bench::kMegabyte,
                                                      .maxRatio = 10,
                                                      .ratioToBytes = kursomat::bench::kKilobyte},
                                                     {.family = "NewPack", .maxRatio = 3},
                                                 });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

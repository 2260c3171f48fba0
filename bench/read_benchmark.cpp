// How much a tick costs: reading data.xml and taking its pack id (an idle tick), and also parsing
// it (a new pack), against a plain baseline that reads the file and finds every CR LF with memchr.
// After Google Benchmark's own output comes a table of each case against the baseline of the same
// file size, from the same run.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "pack_generator.h"
#include "ratio_table_reporter.h"
#include "script/command_file.h"
#include "script/pack_file_reader.h"
#include "std_file_system.h"

namespace kursomat::bench {
namespace {

// One folder per size, made once: the benchmark measures reading, not writing.
const std::filesystem::path& FolderFor(std::size_t bytes) {
    static std::map<std::size_t, std::filesystem::path> folders;
    auto [it, inserted] = folders.try_emplace(bytes);
    if (inserted) {
        it->second =
            std::filesystem::temp_directory_path() / ("kursomat-bench-" + std::to_string(bytes));
        std::filesystem::create_directories(it->second);
        std::ofstream(it->second / "data.xml", std::ios::binary) << MakePackFile(bytes, 17);
    }
    return it->second;
}

void ReportThroughput(benchmark::State& state, const std::filesystem::path& folder) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(folder / "data.xml"));
    state.SetBytesProcessed(state.iterations() * bytes);
}

void Baseline(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    StdFileSystem files(folder);
    for (auto _ : state) {
        const std::string bytes = *files.ReadWholeFile(folder / "data.xml");
        std::size_t lineEnds = 0;
        const char* cursor = bytes.data();
        const char* const end = bytes.data() + bytes.size();
        while (const void* hit =
                   std::memchr(cursor, '\r', static_cast<std::size_t>(end - cursor))) {
            cursor = static_cast<const char*>(hit) + 1;
            if (cursor < end && *cursor == '\n') ++lineEnds;
        }
        benchmark::DoNotOptimize(lineEnds);
    }
    ReportThroughput(state, folder);
}

void IdleTick(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    StdFileSystem files(folder);
    for (auto _ : state) {
        const PackFileReading reading =
            ReadPackFile(files, folder, SingleByteCodePage::Windows1251());
        benchmark::DoNotOptimize(ReadPackId(reading.text));
    }
    ReportThroughput(state, folder);
}

void NewPack(benchmark::State& state) {
    const auto& folder = FolderFor(static_cast<std::size_t>(state.range(0)));
    StdFileSystem files(folder);
    std::size_t commands = 0;
    for (auto _ : state) {
        const PackFileReading reading =
            ReadPackFile(files, folder, SingleByteCodePage::Windows1251());
        benchmark::DoNotOptimize(ReadPackId(reading.text));
        commands = ParseCommands(reading.text).size();
        benchmark::DoNotOptimize(commands);
    }
    ReportThroughput(state, folder);
    state.counters["commands"] = static_cast<double>(commands);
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
BENCHMARK(NewPack)->Apply(Sizes);

}  // namespace
}  // namespace kursomat::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // An idle tick must cost next to nothing while a run waits; a new pack is read and parsed once.
    kursomat::bench::RatioTableReporter reporter(
        "Baseline",
        {
            {.family = "IdleTick", .maxRatio = 5},
            {.family = "IdleTick", .bytes = kursomat::bench::kMegabyte, .maxSeconds = 1e-3},
            {.family = "NewPack", .maxRatio = 5},
        });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// send on this machine's files and clock, beside a thread that plays Kursomat's part as a writer
// sees it: it reads data.xml every 20 ms and tells each new id it takes in status.txt, replaced
// whole. Two sends into the folder at once take turns and lose no pack.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kursomat_check/send/send_check.h"
#include "kursomat_check/watch/steady_watch_clock.h"
#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"
#include "ports/local_files.h"
#include "run/run_status.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using std::chrono::milliseconds;

class SendLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto unique = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::temp_directory_path() / ("kursomat-send-" + std::to_string(unique));
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "INI.txt", std::ios::binary) << Settings("0.02", "30");
        std::ofstream(folder_ / "data.xml", std::ios::binary);
        program_ = std::thread([this] { RunProgram(); });
    }
    void TearDown() override {
        stop_ = true;
        program_.join();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Starts once status.txt stands, then takes every new id.
    void RunProgram() {
        const std::unique_ptr<FileSystem> files = MakeLocalFiles();
        RunStatus status;
        status.runOn = true;
        status.starts = 1;
        std::int32_t last = 0;
        bool started = false;
        while (!stop_) {
            std::this_thread::sleep_for(milliseconds(20));
            if (!started) {
                started = files->FileExists(folder_ / "status.txt") && WriteStatus(status);
                continue;
            }
            const std::optional<std::string> bytes = files->ReadWholeFile(folder_ / "data.xml");
            if (!bytes) continue;
            const std::optional<std::int32_t> id =
                ReadPackId(*bytes, SingleByteCodePage::Windows1251());
            if (!id || *id == last) continue;
            last = *id;
            status.taken = *id;
            {
                const std::lock_guard<std::mutex> lock(takenLock_);
                taken_.push_back(*id);
            }
            while (!WriteStatus(status) && !stop_) std::this_thread::sleep_for(milliseconds(1));
        }
    }
    bool WriteStatus(const RunStatus& status) {
        const std::filesystem::path next = folder_ / "status.txt.new";
        std::ofstream(next, std::ios::binary) << StatusText(status);
        return MoveFileInPlace(next, folder_ / "status.txt");
    }

    int Send(std::vector<std::pair<std::string, std::string>> packs, std::ostream& out,
             std::ostream& err) {
        const std::unique_ptr<FileSystem> files = MakeLocalFiles();
        const std::unique_ptr<FileHandover> handover = MakeLocalFileHandover();
        check::SteadyWatchClock clock;
        const check::SendRequest request{folder_, std::move(packs), check::SendWait::Taken, 20'000,
                                         check::OutputFormat::Tsv};
        const check::SendPorts ports{*files, *handover, clock,
                                     [] { return ProgramPresence::CannotTell; },
                                     [] { return false; }};
        return check::SendPacks(request, ports, out, err);
    }

    std::vector<std::int32_t> Taken() {
        const std::lock_guard<std::mutex> lock(takenLock_);
        return taken_;
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    std::filesystem::path folder_;
    std::thread program_;
    std::atomic<bool> stop_{false};
    std::mutex takenLock_;
    std::vector<std::int32_t> taken_;
};

TEST_F(SendLiveTest, TwoSendsAtOnceTakeTurnsAndLoseNoPack) {
    std::ostringstream firstOut, firstErr, secondOut, secondErr;
    int firstExit = -1;
    int secondExit = -1;
    std::thread first([&] {
        firstExit = Send(
            {{"a1", Pack(1, {Click()})}, {"a2", Pack(2, {Click()})}, {"a3", Pack(3, {Click()})}},
            firstOut, firstErr);
    });
    std::thread second([&] {
        secondExit = Send(
            {{"b1", Pack(11, {Click()})}, {"b2", Pack(12, {Click()})}, {"b3", Pack(13, {Click()})}},
            secondOut, secondErr);
    });
    first.join();
    second.join();
    EXPECT_EQ(firstExit, 0) << firstOut.str() << firstErr.str();
    EXPECT_EQ(secondExit, 0) << secondOut.str() << secondErr.str();
    std::vector<std::int32_t> taken = Taken();
    EXPECT_EQ(taken.size(), 6u);
    // Each send's packs in its order; the two never mixed, as they take turns.
    const std::vector<std::int32_t> firstThen{1, 2, 3, 11, 12, 13};
    const std::vector<std::int32_t> secondThen{11, 12, 13, 1, 2, 3};
    EXPECT_TRUE(taken == firstThen || taken == secondThen);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"INI.txt", "data.xml", "status.txt"}));
}

#ifndef _WIN32
// Under Windows no Kursomat runs beside this test, and send would say so before it writes.
TEST_F(SendLiveTest, APackFromTheStandardInputKeepsItsCrLf) {
    check::Arguments arguments;
    arguments.subcommand = check::Subcommand::Send;
    arguments.packs = {"-"};
    const std::u8string units = folder_.u8string();
    arguments.folder = std::string(units.begin(), units.end());
    arguments.format = check::OutputFormat::Tsv;
    const std::string pack = Pack(7, {Move(10, 20, 30), Click()});
    std::istringstream in(pack);
    std::ostringstream out, err;
    EXPECT_EQ(check::SendToLocalFolder(arguments, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "taken\t-\t7\t1\n");
    std::ifstream written(folder_ / "data.xml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), pack);
}
#endif

}  // namespace
}  // namespace kursomat::test

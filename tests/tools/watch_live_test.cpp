// watch on this machine's files and clock, while a writer thread saves packs the way a writer
// does: each one to another file, renamed over data.xml.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kursomat_check/run_check.h"
#include "written_files.h"

namespace kursomat::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class WatchLiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto unique = Clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::temp_directory_path() / ("kursomat-watch-" + std::to_string(unique));
        std::filesystem::create_directories(folder_);
        Save("INI.txt", Settings("1", "30"));
        Save("data.xml", Pack(1, {}));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // As a writer must on Windows: a rename over a file that a reader holds open at that moment
    // (Kursomat at its tick, watch at its look) fails, and is tried again.
    void Save(const std::string& name, const std::string& text) {
        const std::filesystem::path next = folder_ / (name + ".next");
        std::ofstream(next, std::ios::binary) << text;
        constexpr int kTries = 100;
        std::error_code error;
        for (int tried = 0; tried < kTries; ++tried) {
            std::filesystem::rename(next, folder_ / name, error);
            if (!error) return;
            std::this_thread::sleep_for(milliseconds(1));
        }
        ADD_FAILURE() << "data.xml held for " << kTries << " tries: " << error.message();
    }

    std::string FolderUtf8() const {
        const std::u8string units = folder_.u8string();
        return std::string(units.begin(), units.end());
    }

    std::filesystem::path folder_;
};

// "kind id" of each record that names a pack.
std::vector<std::string> PackRecords(const std::string& tsv) {
    std::vector<std::string> records;
    std::istringstream lines(tsv);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        std::string at;
        std::string id;
        std::getline(fields, kind, '\t');
        std::getline(fields, at, '\t');
        std::getline(fields, id, '\t');
        if (!id.empty()) records.push_back(kind + " " + id);
    }
    return records;
}

TEST_F(WatchLiveTest, TellsPacksTakenLostAndUnfinishedOfAWriterAtWork) {
    // Ticks at 0, 1, 2 ... s: packs 2 and 3 come between two ticks, pack 4 in two pieces.
    const Clock::time_point start = Clock::now();
    std::thread writer([this, start] {
        std::this_thread::sleep_until(start + milliseconds(1300));
        Save("data.xml", Pack(2, {}));
        std::this_thread::sleep_until(start + milliseconds(1700));
        Save("data.xml", Pack(3, {}));
        std::this_thread::sleep_until(start + milliseconds(2400));
        Save("data.xml", UnfinishedPack(4, {Click()}));
        std::this_thread::sleep_until(start + milliseconds(4500));
        Save("data.xml", Pack(4, {Click()}));
    });
    const std::vector<std::string> args{"watch", FolderUtf8(), "--for", "6", "--format", "tsv"};
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = check::RunCheck(args, out, err);
    writer.join();

    EXPECT_EQ(exitCode, check::kExitFine) << err.str();
    EXPECT_EQ(PackRecords(out.str()),
              (std::vector<std::string>{"take 1", "lost 2", "take 3", "unfinished 4", "take 4"}))
        << out.str();
}

}  // namespace
}  // namespace kursomat::test

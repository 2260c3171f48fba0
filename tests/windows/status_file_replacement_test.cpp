// status.txt as the program writes it on Windows: replaced whole, never created, and never seen
// empty or cut by a reader that polls it, even one that opens it without delete sharing; the kept
// new bytes put back once nothing holds them.

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "run/run_status.h"
#include "windows/local_file_system.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

namespace fs = std::filesystem;

class StatusFileReplacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("kursomat-status-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        status_ = folder_ / "status.txt";
        fresh_ = folder_ / "status.txt.new";
        backup_ = folder_ / "status.txt.old";
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Put(const std::string& bytes) { std::ofstream(status_, std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream in(status_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A reader that shares only reading: the file cannot be replaced while it is open.
    UniqueKernelHandle OpenWithoutDeleteSharing() const {
        return OwnFileHandle(CreateFileW(status_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    fs::path folder_;
    fs::path status_;
    fs::path fresh_;
    // Where the replacement puts the old file for a moment.
    fs::path backup_;
    LocalFileSystem files_;
};

TEST_F(StatusFileReplacementTest, MissingFileIsNeitherCreatedNorLeftANewFile) {
    EXPECT_EQ(files_.ReplaceWholeFile(status_, "run=off\r\n"), Replacement::Missing);
    EXPECT_FALSE(fs::exists(status_));
    EXPECT_FALSE(fs::exists(fresh_));
}

TEST_F(StatusFileReplacementTest, FileThatStandsIsReplacedWhole) {
    Put("a longer text that the writer put there to ask for the status\r\n");

    EXPECT_EQ(files_.ReplaceWholeFile(status_, "run=off\r\n"), Replacement::Replaced);

    EXPECT_EQ(Bytes(), "run=off\r\n");
    EXPECT_FALSE(fs::exists(fresh_));
    EXPECT_FALSE(fs::exists(backup_));
}

// A program ended between a replacement and the backup's delete left the backup: the next
// replacement takes its name and deletes it.
TEST_F(StatusFileReplacementTest, BackupLeftBeforeIsGoneAfterTheNextReplacement) {
    Put("asked\r\n");
    std::ofstream(backup_, std::ios::binary) << "an older status\r\n";

    EXPECT_EQ(files_.ReplaceWholeFile(status_, "run=off\r\n"), Replacement::Replaced);

    EXPECT_EQ(Bytes(), "run=off\r\n");
    EXPECT_FALSE(fs::exists(backup_));
    EXPECT_FALSE(fs::exists(fresh_));
}

TEST_F(StatusFileReplacementTest, ReaderWithoutDeleteSharingRefusesItAndNothingIsLeft) {
    Put("asked\r\n");
    {
        const UniqueKernelHandle reader = OpenWithoutDeleteSharing();
        ASSERT_TRUE(reader);

        EXPECT_EQ(files_.ReplaceWholeFile(status_, "run=off\r\n"), Replacement::Refused);
    }
    EXPECT_EQ(Bytes(), "asked\r\n");
    EXPECT_FALSE(fs::exists(fresh_));
}

TEST_F(StatusFileReplacementTest, FolderTakenAsTheFileCountsAsMissing) {
    fs::create_directory(status_);
    EXPECT_EQ(files_.ReplaceWholeFile(status_, "run=off\r\n"), Replacement::Missing);
    EXPECT_FALSE(fs::exists(fresh_));
}

// What a failed replacement leaves when it moved the file away: the new bytes beside it, the old
// ones at the backup name. The errors that do so cannot be brought about here; the move that puts
// the bytes back can.
TEST_F(StatusFileReplacementTest, RestoreRefusedWhileTheKeptFileIsHeldThenLands) {
    std::ofstream(fresh_, std::ios::binary) << "run=off\r\n";
    std::ofstream(backup_, std::ios::binary) << "asked\r\n";
    {
        const UniqueKernelHandle reader =
            OwnFileHandle(CreateFileW(fresh_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(reader);

        EXPECT_EQ(files_.RestoreReplacement(status_), Restoration::Refused);
        EXPECT_FALSE(fs::exists(status_));
        EXPECT_TRUE(fs::exists(fresh_));
    }
    EXPECT_EQ(files_.RestoreReplacement(status_), Restoration::Restored);

    EXPECT_EQ(Bytes(), "run=off\r\n");
    EXPECT_FALSE(fs::exists(fresh_));
    EXPECT_FALSE(fs::exists(backup_));
}

// The status with pack `id` taken, as the writer's reader must find it: whole.
std::string TakenText(std::int32_t id) {
    RunStatus status;
    status.runOn = true;
    status.starts = 1;
    status.taken = id;
    return StatusText(status);
}

// A reader that polls the file while the program's writer replaces it thousands of times.
struct PollingReaderCase {
    const char* name;
    DWORD sharing;
    // A reader without delete sharing refuses the writes it overlaps.
    bool refuses;
};

std::string NameOf(const ::testing::TestParamInfo<PollingReaderCase>& param) {
    return param.param.name;
}
void PrintTo(const PollingReaderCase& c, std::ostream* out) {
    *out << c.name;
}

class PollingReaderTest : public StatusFileReplacementTest,
                          public ::testing::WithParamInterface<PollingReaderCase> {};

TEST_P(PollingReaderTest, NeverSeesItEmptyOrCutAndTheLastStatusLands) {
    constexpr std::int32_t kWrites = 2000;
    Put("asked\r\n");
    StatusFile status(files_, status_, [](bool) {});
    status.RunStarts();
    status.PackTaken(0);

    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::atomic<int> wrongReads{0};
    std::string firstWrongRead;
    std::thread reader([&] {
        std::int32_t lastId = 0;
        while (writing) {
            const UniqueKernelHandle file =
                OwnFileHandle(CreateFileW(status_.c_str(), GENERIC_READ, GetParam().sharing,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file) continue;  // the program is replacing it: a reader tries again
            char buffer[256];
            DWORD read = 0;
            if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) continue;
            const std::string text(buffer, read);
            const std::size_t at = text.find("taken=");
            const std::int32_t id = at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
            ++reads;
            if (text != TakenText(id) || id < lastId) {
                if (wrongReads++ == 0) firstWrongRead = text;
            }
            lastId = id;
        }
    });
    int refused = 0;
    for (std::int32_t id = 1; id <= kWrites; ++id) {
        status.PackTaken(id);
        if (status.RetryDue()) ++refused;
    }
    writing = false;
    reader.join();
    // What the retry timer does once the reader has let go.
    status.WriteOwed();

    EXPECT_EQ(wrongReads, 0) << "first: " << firstWrongRead;
    EXPECT_GT(reads, 0) << "the reader never got the file";
    if (GetParam().refuses) {
        EXPECT_GT(refused, 0) << "the reader never held a write up";
    }
    EXPECT_EQ(Bytes(), TakenText(kWrites));
    EXPECT_FALSE(fs::exists(fresh_));
}

INSTANTIATE_TEST_SUITE_P(Status, PollingReaderTest,
                         ::testing::Values(
                             // Opened as most libraries open a file for reading.
                             PollingReaderCase{"PlainOpen", FILE_SHARE_READ, true},
                             PollingReaderCase{
                                 "AsTheGuidesSay",
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false}),
                         NameOf);

}  // namespace
}  // namespace kursomat::windows

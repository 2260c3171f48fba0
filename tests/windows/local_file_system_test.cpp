#include "windows/local_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

namespace fs = std::filesystem;

class LocalFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder;
        // the removal clears what an earlier process with the same id left.
        folder_ =
            fs::temp_directory_path() / ("kursomat-files-" + std::to_string(GetCurrentProcessId()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const char* name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        // The temporary stream closes at the end of this statement, so the bytes are on file and
        // no handle is left to disturb the sharing tests.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
    LocalFileSystem files_;
};

TEST(CountsAsPlainFile, OnlyAPlainVisibleFileCounts) {
    struct Case {
        DWORD attributes;
        bool counts;
    };
    // INVALID_FILE_ATTRIBUTES, the system's answer for a failed query, has every bit set and must
    // not pass for a file.
    const Case cases[] = {
        {FILE_ATTRIBUTE_NORMAL, true},
        {FILE_ATTRIBUTE_ARCHIVE, true},
        {FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, true},
        {FILE_ATTRIBUTE_DIRECTORY, false},
        {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, false},
        {FILE_ATTRIBUTE_SYSTEM, false},
        {INVALID_FILE_ATTRIBUTES, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountsAsPlainFile(c.attributes), c.counts) << "attributes " << c.attributes;
    }
}

TEST_F(LocalFileSystemTest, FolderAndMissingFileCountAsMissing) {
    fs::create_directory(folder_ / "INI.txt");
    EXPECT_FALSE(files_.FileExists(folder_ / "INI.txt"));
    EXPECT_FALSE(files_.FileExists(folder_ / "data.xml"));
    EXPECT_TRUE(files_.FileExists(Write("present.txt", "")));
}

TEST_F(LocalFileSystemTest, ReadsTheWholeFileByteForByte) {
    std::string bytes(200'000, '\0');  // longer than one read
    // Since 7 is odd, each run of 256 bytes holds every byte value once, including the line ends
    // and zeros that a text-mode or zero-terminated read would spoil.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    const fs::path path = Write("data.xml", bytes);

    EXPECT_EQ(files_.ReadWholeFile(path), bytes);
}

TEST_F(LocalFileSystemTest, ReadAsToldStopsOnceTheBytesAreEnoughAndOtherwiseReadsToTheEnd) {
    std::string bytes(300'000, 'x');  // several blocks
    bytes.replace(0, 13, "<pack id=\"7\">");
    const fs::path path = Write("data.xml", bytes);

    std::size_t calls = 0;
    const std::optional<std::string> start =
        files_.ReadFileAsTold(path, [&](std::string_view soFar) {
            ++calls;
            return soFar.find("\">") != std::string_view::npos ? ReadMore::None
                                                               : ReadMore::NextBlock;
        });
    ASSERT_TRUE(start);
    EXPECT_EQ(calls, 1u);
    EXPECT_LT(start->size(), bytes.size());
    EXPECT_TRUE(bytes.starts_with(*start));

    EXPECT_EQ(files_.ReadFileAsTold(path, [](std::string_view) { return ReadMore::NextBlock; }),
              bytes);
    EXPECT_EQ(files_.ReadFileAsTold(path, [](std::string_view) { return ReadMore::TheRest; }),
              bytes);
}

TEST_F(LocalFileSystemTest, MissingFileIsCreatedEmptyOnlyWhenAsked) {
    const fs::path path = folder_ / "data.xml";

    EXPECT_EQ(files_.ReadWholeFile(path), std::nullopt);
    EXPECT_FALSE(fs::exists(path));

    EXPECT_TRUE(files_.CreateEmptyIfMissing(path));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(files_.ReadWholeFile(path), std::string());
}

TEST_F(LocalFileSystemTest, FilePresentIsLeftAsItIs) {
    const fs::path path = Write("data.xml", "<pack id=\"1\">");

    EXPECT_FALSE(files_.CreateEmptyIfMissing(path));
    EXPECT_EQ(files_.ReadWholeFile(path), "<pack id=\"1\">");
}

TEST_F(LocalFileSystemTest, FileHeldExclusivelyGivesNothing) {
    const fs::path path = Write("data.xml", "<pack id=\"1\">");
    // Share mode 0 refuses other opens for reading or writing while the holder lives.
    const UniqueKernelHandle holder = OwnFileHandle(CreateFileW(
        path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder);

    EXPECT_FALSE(files_.CreateEmptyIfMissing(path));
    EXPECT_EQ(files_.ReadWholeFile(path), std::nullopt);
}

TEST_F(LocalFileSystemTest, WriterThatSharesReadingDoesNotStopTheRead) {
    const fs::path path = Write("data.xml", "<pack id=\"2\">");
    // The reader must itself share writing, or the system would refuse it because of this handle's
    // write access.
    const UniqueKernelHandle writer = OwnFileHandle(CreateFileW(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(writer);

    EXPECT_EQ(files_.ReadWholeFile(path), "<pack id=\"2\">");
}

TEST_F(LocalFileSystemTest, ProgramFolderHoldsTheRunningExecutable) {
    // Holds only while the test executable keeps this name.
    EXPECT_TRUE(fs::is_regular_file(files_.ProgramFolder() / "windows_tests.exe"));
}

}  // namespace
}  // namespace kursomat::windows

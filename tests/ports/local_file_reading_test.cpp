// A file read on this build's system as a tick reads data.xml: from one open, block by block for
// as long as the reader asks, then no more or the rest at once; every byte from the file that was
// opened, even when a writer moves another file over it in the middle of the read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "ports/local_files.h"
#include "scratch_folder.h"

namespace kursomat::test {
namespace {

// Longer than several blocks of either system's reads, and no two blocks alike.
std::string LongBytes() {
    std::string bytes(300'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

struct ReadingCase {
    const char* name;
    // What the reader asks after each block, the last answer for every later block.
    std::vector<ReadMore> answers;
    bool whole;  // the read reaches the file's end
    std::size_t asks;
};

class LocalFileReadingTest : public ScratchFolderTest,
                             public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(LocalFileReadingTest, ReadsAsFarAsTheReaderAsks) {
    const ReadingCase& c = GetParam();
    const std::string bytes = LongBytes();
    const std::filesystem::path path = folder_ / "data.xml";
    Write(path, bytes);
    const std::unique_ptr<FileSystem> files = MakeLocalFiles();

    std::size_t asks = 0;
    std::size_t lastSeen = 0;
    const std::optional<std::string> read =
        files->ReadFileAsTold(path, [&](std::string_view soFar) {
            EXPECT_GT(soFar.size(), lastSeen) << "each ask sees one more block";
            EXPECT_TRUE(std::string_view(bytes).starts_with(soFar));
            lastSeen = soFar.size();
            return c.answers[std::min(asks++, c.answers.size() - 1)];
        });

    ASSERT_TRUE(read);
    EXPECT_EQ(asks, c.asks);
    if (c.whole) {
        EXPECT_EQ(*read, bytes);
    } else {
        EXPECT_EQ(read->size(), lastSeen);
        EXPECT_LT(read->size(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LocalFileReadingTest,
    ::testing::Values(
        ReadingCase{"NoMoreAfterTheFirstBlock", {ReadMore::None}, false, 1},
        ReadingCase{"NoMoreAfterTheSecond", {ReadMore::NextBlock, ReadMore::None}, false, 2},
        ReadingCase{"TheRestAfterTheFirstBlock", {ReadMore::TheRest}, true, 1},
        ReadingCase{"TheRestAfterTheSecond", {ReadMore::NextBlock, ReadMore::TheRest}, true, 2}),
    CaseName());

class LocalFileReadTest : public ScratchFolderTest {};

TEST_F(LocalFileReadTest, BlockByBlockToTheEndReadsTheWholeFile) {
    const std::string bytes = LongBytes();
    const std::filesystem::path path = folder_ / "data.xml";
    Write(path, bytes);

    EXPECT_EQ(MakeLocalFiles()->ReadFileAsTold(
                  path, [](std::string_view) { return ReadMore::NextBlock; }),
              bytes);
}

TEST_F(LocalFileReadTest, MissingFileGivesNothing) {
    EXPECT_EQ(MakeLocalFiles()->ReadFileAsTold(folder_ / "data.xml",
                                               [](std::string_view) { return ReadMore::TheRest; }),
              std::nullopt);
}

// The writer puts its next pack in place after the reader saw the first block. Where the system
// lets the move land during the read, the rest still comes from the file that was opened; where it
// refuses (a writer then tries again), the file was never replaced. Either way the bytes are one
// file's.
TEST_F(LocalFileReadTest, FileMovedOverInTheMiddleOfTheReadIsNotRead) {
    const std::string opened = LongBytes();
    const std::string next(opened.size(), 'n');
    const std::filesystem::path path = folder_ / "data.xml";
    const std::filesystem::path finished = folder_ / "data.xml.next";
    Write(path, opened);
    Write(finished, next);
    std::optional<bool> moved;

    const std::optional<std::string> read =
        MakeLocalFiles()->ReadFileAsTold(path, [&](std::string_view) {
            if (!moved) moved = MoveFileInPlace(finished, path);
            return ReadMore::TheRest;
        });

    ASSERT_TRUE(moved);
    SCOPED_TRACE(*moved ? "the move landed during the read" : "the system refused the move");
    EXPECT_EQ(read, opened);
    EXPECT_EQ(Text(path), *moved ? next : opened);
}

}  // namespace
}  // namespace kursomat::test

// A file replaced whole on this build's system, as status.txt is: never created where it is
// missing, replaced where it stands, and no file of the replacement left behind either way; and
// the kept new bytes put back where a failed replacement moved the file away; a finished file put
// in the place of another, as kursomat-check's record puts its pack.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "case_name.h"
#include "ports/local_files.h"
#include "scratch_folder.h"

namespace kursomat::test {
namespace {

struct ReplacementCase {
    const char* name;
    // What stands at the path before: nothing, a file with these bytes, or a folder.
    enum class Before { Nothing, File, Folder } before;
    Replacement result;
    bool fileAfter;
};

class LocalFileReplacementTest : public ScratchFolderTest,
                                 public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(LocalFileReplacementTest, ReplacesOnlyAFileThatStands) {
    const ReplacementCase& c = GetParam();
    const std::filesystem::path path = folder_ / "status.txt";
    if (c.before == ReplacementCase::Before::File) {
        std::ofstream(path, std::ios::binary) << "a longer text that asked for the status\r\n";
    }
    if (c.before == ReplacementCase::Before::Folder) std::filesystem::create_directory(path);
    const std::unique_ptr<FileSystem> files = MakeLocalFiles();

    EXPECT_EQ(files->ReplaceWholeFile(path, "run=off\r\n"), c.result);

    EXPECT_EQ(std::filesystem::is_regular_file(path), c.fileAfter);
    if (c.fileAfter) {
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "run=off\r\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "status.txt.new"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocalFileReplacementTest,
    ::testing::Values(
        ReplacementCase{"Missing", ReplacementCase::Before::Nothing, Replacement::Missing, false},
        ReplacementCase{"Present", ReplacementCase::Before::File, Replacement::Replaced, true},
        ReplacementCase{"Folder", ReplacementCase::Before::Folder, Replacement::Missing, false}),
    CaseName());

// The new bytes kept beside the file after a replacement that moved the old file away, put back.
struct RestoreCase {
    const char* name;
    ReplacementCase::Before before;
    bool newFileKept;
    Restoration result;
    // What the path holds after: the kept bytes, the writer's own, or nothing.
    std::optional<std::string> fileAfter;
};

class LocalFileRestoreTest : public ScratchFolderTest,
                             public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(LocalFileRestoreTest, PutsTheKeptBytesBackNeverOverAnythingThatStands) {
    const RestoreCase& c = GetParam();
    const std::filesystem::path path = folder_ / "status.txt";
    const std::filesystem::path kept = folder_ / "status.txt.new";
    if (c.before == ReplacementCase::Before::File) {
        std::ofstream(path, std::ios::binary) << "the writer's\r\n";
    }
    if (c.before == ReplacementCase::Before::Folder) std::filesystem::create_directory(path);
    if (c.newFileKept) std::ofstream(kept, std::ios::binary) << "run=off\r\n";
    const std::unique_ptr<FileSystem> files = MakeLocalFiles();

    EXPECT_EQ(files->RestoreReplacement(path), c.result);

    EXPECT_EQ(std::filesystem::is_regular_file(path), c.fileAfter.has_value());
    if (c.fileAfter) {
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), *c.fileAfter);
    }
    EXPECT_EQ(std::filesystem::is_directory(path), c.before == ReplacementCase::Before::Folder);
    EXPECT_FALSE(std::filesystem::exists(kept));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LocalFileRestoreTest,
    ::testing::Values(RestoreCase{"KeptBytesPutBack", ReplacementCase::Before::Nothing, true,
                                  Restoration::Restored, "run=off\r\n"},
                      RestoreCase{"FileStandsAgain", ReplacementCase::Before::File, true,
                                  Restoration::FileStands, "the writer's\r\n"},
                      RestoreCase{"FolderStandsThere", ReplacementCase::Before::Folder, true,
                                  Restoration::FileStands, std::nullopt},
                      RestoreCase{"NothingKept", ReplacementCase::Before::Nothing, false,
                                  Restoration::NothingKept, std::nullopt}),
    CaseName());

// Over a file that stands, or where none does; refused into a folder that is not there, the
// finished file then kept where it was.
TEST_F(ScratchFolderTest, PutsAFinishedFileInPlaceOverAnotherOrWhereNoneStands) {
    const auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::filesystem::path finished = folder_ / "pack.xml.recording";
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing ? "over a file" : "where none stands");
        const std::filesystem::path target = folder_ / (standing ? "data.xml" : "new.xml");
        if (standing) std::ofstream(target, std::ios::binary) << "an earlier pack";
        std::ofstream(finished, std::ios::binary) << "the new pack";
        EXPECT_TRUE(MoveFileInPlace(finished, target));
        EXPECT_EQ(text(target), "the new pack");
        EXPECT_FALSE(std::filesystem::exists(finished));
    }
    std::ofstream(finished, std::ios::binary) << "the new pack";
    EXPECT_FALSE(MoveFileInPlace(finished, folder_ / "missing" / "data.xml"));
    EXPECT_EQ(text(finished), "the new pack");
}

}  // namespace
}  // namespace kursomat::test

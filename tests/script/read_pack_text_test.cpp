/*
 * Checks how the pack file is fetched and decoded, using files held in memory. ReadPackText looks
 * for data.xml in the folder it is given, and reports whether it was read, was missing and has
 * been created empty, or could not be read; in the last two cases the text is empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "fake_files.h"
#include "script/code_page.h"
#include "script/command_file.h"

namespace kursomat::test {
namespace {

using Outcome = PackFileReading::Outcome;

class ReadPackTextTest : public ::testing::Test {
protected:
    PackFileReading ReadPack() {
        return ReadPackText(files_, folder_, SingleByteCodePage::Windows1251());
    }

    const std::filesystem::path folder_ = std::filesystem::path("kursomat") / "bin";
    const std::filesystem::path packFile_ = folder_ / "data.xml";
    FakeFiles files_;
};

TEST_F(ReadPackTextTest, ReadsDataXmlInTheGivenFolder) {
    // The literal is split so that the digit 5 does not become part of the hex escape. The decoded
    // text below has straight quotes in place of byte 94.
    files_.files[packFile_] =
        "<pack id=\x94"
        "5\x94>";
    // This file in the parent folder and INI.txt are decoys: the single recorded read shows that
    // neither is opened.
    files_.files[std::filesystem::path("kursomat") / "data.xml"] = "<pack id=\"6\">";
    files_.files[folder_ / "INI.txt"] = "5\r\n60";

    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::Read);
    EXPECT_EQ(reading.text, u"<pack id=\"5\">");
    ASSERT_EQ(files_.reads.size(), 1u);
    EXPECT_EQ(files_.reads[0].parent_path(), folder_);
    EXPECT_EQ(files_.reads[0].filename(), "data.xml");
}

TEST_F(ReadPackTextTest, MissingFileIsCreatedEmptyAndReadsEmpty) {
    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::WasMissing);
    EXPECT_EQ(reading.text, u"");
    EXPECT_EQ(files_.files[packFile_], "");
    // The file it made is an empty file like any other the next time.
    EXPECT_EQ(ReadPack().outcome, Outcome::Read);
}

TEST_F(ReadPackTextTest, UnreadableFileGivesNothing) {
    // An entry without contents is a file that exists but cannot be read, unlike a path with no
    // entry.
    files_.files[packFile_] = std::nullopt;
    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::Unreadable);
    EXPECT_EQ(reading.text, u"");
}

}  // namespace
}  // namespace kursomat::test

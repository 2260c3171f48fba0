#include "pack/pack_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "fake_files.h"
#include "pack/command_list.h"
#include "text/code_page.h"

namespace kursomat::test {
namespace {

using Outcome = PackFileReading::Outcome;

class PackFileReaderTest : public ::testing::Test {
protected:
    PackFileReading ReadPack() {
        return ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251());
    }

    const std::filesystem::path folder_ = std::filesystem::path("kursomat") / "bin";
    const std::filesystem::path packFile_ = folder_ / "data.xml";
    FakeFiles files_;
};

TEST_F(PackFileReaderTest, ReadsDataXmlInTheGivenFolder) {
    files_.files[packFile_] =
        "<pack id=\x94"
        "5\x94>";
    files_.files[std::filesystem::path("kursomat") / "data.xml"] = "<pack id=\"6\">";
    files_.files[folder_ / "INI.txt"] = "5\r\n60";

    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::Read);
    // Read as bytes: the reader of the pack turns byte 148 into a quote.
    EXPECT_EQ(reading.bytes,
              "<pack id=\x94"
              "5\x94>");
    EXPECT_EQ(reading.id, 5);
    ASSERT_EQ(files_.reads.size(), 1u);
    EXPECT_EQ(files_.reads[0].parent_path(), folder_);
    EXPECT_EQ(files_.reads[0].filename(), "data.xml");
}

TEST_F(PackFileReaderTest, MissingFileIsCreatedEmptyAndReadsEmpty) {
    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::WasMissing);
    EXPECT_EQ(reading.bytes, "");
    EXPECT_EQ(files_.files[packFile_], "");
    // The file it made is an empty file like any other the next time.
    EXPECT_EQ(ReadPack().outcome, Outcome::Read);
}

TEST_F(PackFileReaderTest, UnreadableFileGivesNothing) {
    files_.files[packFile_] = std::nullopt;
    const PackFileReading reading = ReadPack();
    EXPECT_EQ(reading.outcome, Outcome::Unreadable);
    EXPECT_EQ(reading.bytes, "");
}

TEST_F(PackFileReaderTest, FileTooLargeForMemoryIsUnreadable) {
    files_.files[packFile_] = "<pack id=\"5\">";
    files_.allocationFails = true;
    EXPECT_EQ(ReadPack().outcome, Outcome::Unreadable);
    EXPECT_EQ(ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251(), 5).outcome,
              Outcome::Unreadable);
}

// ---- reading no further than the id ------------------------------------------------------------

const std::string kCommands(1000, 'c');

struct StartCase {
    std::string name;
    std::string bytes;
    std::int32_t knownId;
    Outcome outcome;
    std::optional<std::int32_t> id;  // the id the reading found
};

class ReadToTheIdTest : public PackFileReaderTest,
                        public ::testing::WithParamInterface<StartCase> {};

TEST_P(ReadToTheIdTest, StopsAtTheKnownIdAndOtherwiseReadsTheWholeFileOnce) {
    const StartCase& c = GetParam();
    files_.files[packFile_] = c.bytes;

    const PackFileReading reading =
        ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251(), c.knownId);

    EXPECT_EQ(reading.outcome, c.outcome);
    EXPECT_EQ(reading.id, c.id);
    EXPECT_EQ(files_.reads.size(), 1u) << "the file opened more than once";
    if (c.outcome == Outcome::KnownId) {
        EXPECT_LT(files_.bytesHandedOut, 3 * FakeFiles::kBlockBytes) << "read past the id";
        EXPECT_EQ(reading.bytes, "");
    } else {
        EXPECT_EQ(reading.bytes, c.bytes);
    }
}

// The fake hands the file out in blocks of 16 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadToTheIdTest,
    ::testing::Values(
        StartCase{"KnownIdAtTheTop", "<pack id=\"7\">\r\n" + kCommands, 7, Outcome::KnownId, 7},
        StartCase{"MarkerAcrossTwoBlocks", "0123456789<pack id=\"7\">\r\n" + kCommands, 7,
                  Outcome::KnownId, 7},
        // The closing marker's quote ends the first block, and its ">" begins the second.
        StartCase{"ClosingAcrossTwoBlocks", "0123<pack id=\"7\">\r\n" + kCommands, 7,
                  Outcome::KnownId, 7},
        StartCase{"QuotesAsByte148",
                  "<pack id=\x94"
                  "7\x94>\r\n" +
                      kCommands,
                  7, Outcome::KnownId, 7},
        StartCase{"OtherId", "<pack id=\"8\">\r\n" + kCommands, 7, Outcome::Read, 8},
        StartCase{"IdBeyond32Bits", "<pack id=\"9999999999\">\r\n" + kCommands, 7, Outcome::Read,
                  std::nullopt},
        // Without a whole id the file is read to its end, block by block, looking for one.
        StartCase{"NoId", kCommands, 0, Outcome::Read, 0},
        StartCase{"IdCutInsideItsValue", "<pack id=\"7" + kCommands, 7, Outcome::Read, 0},
        // Only the first marker counts, wherever the second stands.
        StartCase{"FirstMarkerCounts", "<pack id=\"8\"><pack id=\"7\">" + kCommands, 7,
                  Outcome::Read, 8},
        StartCase{"MarkerWithoutItsQuote", "<pack id=7\">" + kCommands, 7, Outcome::Read, 0},
        // A run's first tick (no id taken yet): the id "12" straddles the first block's end, and
        // the "\">" before the marker must not close it, or the cut id would read as 0, the
        // known one.
        StartCase{"ClosingMarkerBeforeTheIdMarker", "\">abc<pack id=\"12\">\r\n" + kCommands, 0,
                  Outcome::Read, 12}),
    CaseName());

// A known id whose marker the first block's end cuts after each of its bytes, from none (the
// marker begins the second block) to all (it ends the first), with either kind of quote: every cut
// is found with the second block, and the start read stops there.
std::vector<StartCase> MarkersCutAtEveryByte() {
    constexpr std::size_t kOpeningSize = std::string_view("<pack id=\"").size();
    constexpr std::size_t kClosingSize = std::string_view("\">").size();
    constexpr std::size_t kIdSize = 1;
    std::vector<StartCase> cases;
    for (const char quote : {'"', '\x94'}) {
        const std::string quoteKind = quote == '"' ? "" : "QuotesAsByte148";
        // The id's line after `before` bytes.
        const auto file = [quote](std::size_t before) {
            return std::string(before, '.') + "<pack id=" + quote + "7" + quote + ">\r\n" +
                   kCommands;
        };
        for (std::size_t cut = 0; cut <= kOpeningSize; ++cut) {
            cases.push_back({"OpeningCutAfter" + std::to_string(cut) + "Bytes" + quoteKind,
                             file(FakeFiles::kBlockBytes - cut), 7, Outcome::KnownId, 7});
        }
        for (std::size_t cut = 0; cut <= kClosingSize; ++cut) {
            cases.push_back({"ClosingCutAfter" + std::to_string(cut) + "Bytes" + quoteKind,
                             file(FakeFiles::kBlockBytes - cut - kOpeningSize - kIdSize), 7,
                             Outcome::KnownId, 7});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MarkersAcrossTwoBlocks, ReadToTheIdTest,
                         ::testing::ValuesIn(MarkersCutAtEveryByte()), CaseName());

// ---- one read from one open -------------------------------------------------------------------

// The writer renames its next text over data.xml right after the tick looked at the id: the tick
// reads on in the file it opened, so the id it looked at comes with its own text, never another.
TEST_F(PackFileReaderTest, FileRenamedOverAfterTheIdsLookIsReadOnAsOpened) {
    const std::string opened = "<pack id=\"8\">\r\n<command type=\"click\"/>\r\n</pack>\r\n";
    const std::string renamedOver = "<pack id=\"7\">\r\n<command type=\"up\"/>\r\n</pack>\r\n";
    files_.files[packFile_] = opened;
    files_.afterFirstBlock = [this, &renamedOver] { files_.files[packFile_] = renamedOver; };

    const PackFileReading reading =
        ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251(), 7);

    EXPECT_EQ(reading.outcome, Outcome::Read);
    EXPECT_EQ(reading.bytes, opened) << "the id of one text paired with another";
    EXPECT_EQ(reading.id, 8);
    EXPECT_EQ(reading.idEnd, 13u);
    EXPECT_EQ(files_.reads.size(), 1u);
}

// Where the reading's id ends, which is where a tick looks for "</pack>": past the closing
// marker, past the opening one for an id cut inside its value, else the start; in the whole
// file's bytes, whether the id was found block by block or in the whole file at once.
struct IdEndCase {
    const char* name;
    std::string bytes;
    std::optional<std::int32_t> knownId;
    std::size_t idEnd;
};

class IdEndTest : public PackFileReaderTest, public ::testing::WithParamInterface<IdEndCase> {};

TEST_P(IdEndTest, ReadingTellsWhereTheIdEnds) {
    const IdEndCase& c = GetParam();
    files_.files[packFile_] = c.bytes;

    const PackFileReading reading =
        ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251(), c.knownId);

    ASSERT_EQ(reading.outcome, Outcome::Read);
    EXPECT_EQ(reading.idEnd, c.idEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Files, IdEndTest,
    ::testing::Values(IdEndCase{"IdAtTheTop", "<pack id=\"8\">\r\n</pack>\r\n", std::nullopt, 13},
                      IdEndCase{"IdFoundBlockByBlock",
                                std::string(40, '.') + "<pack id=\"8\">\r\n</pack>", 7, 53},
                      IdEndCase{"CutInsideItsValue", "</pack><pack id=\"8</pack>", 7, 17},
                      IdEndCase{"NoIdMarker", "</pack>\r\n", 7, 0}),
    CaseName());

}  // namespace
}  // namespace kursomat::test

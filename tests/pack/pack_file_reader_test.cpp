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
    std::size_t reads;  // 1: the start read was all; 2: the whole file was read after it
};

class ReadToTheIdTest : public PackFileReaderTest,
                        public ::testing::WithParamInterface<StartCase> {};

TEST_P(ReadToTheIdTest, StopsAtTheKnownIdAndOtherwiseReadsTheWholeFileOnce) {
    const StartCase& c = GetParam();
    files_.files[packFile_] = c.bytes;

    const PackFileReading reading =
        ReadPackFile(files_, folder_, SingleByteCodePage::Windows1251(), c.knownId);

    EXPECT_EQ(reading.outcome, c.outcome);
    EXPECT_EQ(files_.reads.size(), c.reads);
    if (c.outcome == Outcome::KnownId) {
        EXPECT_LT(files_.startBytesRead, 3 * FakeFiles::kBlockBytes) << "read past the id";
        EXPECT_EQ(reading.bytes, "");
    } else {
        EXPECT_EQ(reading.bytes, c.bytes);
    }
}

// The fake hands the file out in blocks of 16 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadToTheIdTest,
    ::testing::Values(
        StartCase{"KnownIdAtTheTop", "<pack id=\"7\">\r\n" + kCommands, 7, Outcome::KnownId, 1},
        StartCase{"MarkerAcrossTwoBlocks", "0123456789<pack id=\"7\">\r\n" + kCommands, 7,
                  Outcome::KnownId, 1},
        // The closing marker's quote ends the first block, and its ">" begins the second.
        StartCase{"ClosingAcrossTwoBlocks", "0123<pack id=\"7\">\r\n" + kCommands, 7,
                  Outcome::KnownId, 1},
        StartCase{"QuotesAsByte148",
                  "<pack id=\x94"
                  "7\x94>\r\n" +
                      kCommands,
                  7, Outcome::KnownId, 1},
        StartCase{"OtherId", "<pack id=\"8\">\r\n" + kCommands, 7, Outcome::Read, 2},
        StartCase{"IdBeyond32Bits", "<pack id=\"9999999999\">\r\n" + kCommands, 7, Outcome::Read,
                  2},
        // Without a whole id the start read is the whole file: it is not read twice.
        StartCase{"NoId", kCommands, 0, Outcome::Read, 1},
        StartCase{"IdCutInsideItsValue", "<pack id=\"7" + kCommands, 7, Outcome::Read, 1},
        // Only the first marker counts, wherever the second stands.
        StartCase{"FirstMarkerCounts", "<pack id=\"8\"><pack id=\"7\">" + kCommands, 7,
                  Outcome::Read, 2},
        StartCase{"MarkerWithoutItsQuote", "<pack id=7\">" + kCommands, 7, Outcome::Read, 1},
        // A run's first tick (no id taken yet): the id "12" straddles the first block's end, and
        // the "\">" before the marker must not close it, or the cut id would read as 0, the
        // known one.
        StartCase{"ClosingMarkerBeforeTheIdMarker", "\">abc<pack id=\"12\">\r\n" + kCommands, 0,
                  Outcome::Read, 2}),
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
                             file(FakeFiles::kBlockBytes - cut), 7, Outcome::KnownId, 1});
        }
        for (std::size_t cut = 0; cut <= kClosingSize; ++cut) {
            cases.push_back({"ClosingCutAfter" + std::to_string(cut) + "Bytes" + quoteKind,
                             file(FakeFiles::kBlockBytes - cut - kOpeningSize - kIdSize), 7,
                             Outcome::KnownId, 1});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MarkersAcrossTwoBlocks, ReadToTheIdTest,
                         ::testing::ValuesIn(MarkersCutAtEveryByte()), CaseName());

}  // namespace
}  // namespace kursomat::test

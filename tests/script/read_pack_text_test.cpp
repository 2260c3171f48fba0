#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "script/code_page.h"
#include "script/command_file.h"

namespace kursomat {
namespace {

// Files held in memory; a file can be marked as unreadable (held by its writer).
class InMemoryFiles final : public FileSystem {
public:
    struct Read {
        std::filesystem::path path;
        WhenMissing whenMissing;
    };

    std::filesystem::path ProgramFolder() override { return "program"; }
    bool FileExists(const std::filesystem::path& path) override { return files.contains(path); }
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                             WhenMissing whenMissing) override {
        reads.push_back({path, whenMissing});
        if (unreadable.contains(path)) return std::nullopt;
        if (!files.contains(path)) {
            if (whenMissing == WhenMissing::Fail) return std::nullopt;
            files[path] = "";
        }
        return files[path];
    }

    std::map<std::filesystem::path, std::string> files;
    std::set<std::filesystem::path> unreadable;
    std::vector<Read> reads;
};

class ReadPackTextTest : public ::testing::Test {
protected:
    std::optional<std::u16string> ReadPack() {
        return ReadPackText(files_, folder_, SingleByteCodePage::Windows1251());
    }

    const std::filesystem::path folder_ = std::filesystem::path("kursomat") / "bin";
    const std::filesystem::path packFile_ = folder_ / "data.xml";
    InMemoryFiles files_;
};

TEST_F(ReadPackTextTest, ReadsDataXmlInTheGivenFolder) {
    files_.files[packFile_] =
        "<pack id=\x94"
        "5\x94>";
    files_.files[std::filesystem::path("kursomat") / "data.xml"] = "<pack id=\"6\">";
    files_.files[folder_ / "INI.txt"] = "5\r\n60";

    EXPECT_EQ(ReadPack(), u"<pack id=\"5\">");
    ASSERT_EQ(files_.reads.size(), 1u);
    EXPECT_EQ(files_.reads[0].path.parent_path(), folder_);
    EXPECT_EQ(files_.reads[0].path.filename(), "data.xml");
}

TEST_F(ReadPackTextTest, MissingFileIsCreatedEmptyAndReadsEmpty) {
    EXPECT_EQ(ReadPack(), u"");
    ASSERT_EQ(files_.reads.size(), 1u);
    EXPECT_EQ(files_.reads[0].whenMissing, WhenMissing::CreateEmpty);
    EXPECT_TRUE(files_.FileExists(packFile_));
    EXPECT_EQ(files_.files[packFile_], "");
}

TEST_F(ReadPackTextTest, UnreadableFileGivesNothing) {
    files_.files[packFile_] = "<pack id=\"5\">";
    files_.unreadable.insert(packFile_);
    EXPECT_EQ(ReadPack(), std::nullopt);
}

}  // namespace
}  // namespace kursomat

// The record subcommand on a scripted recorder: the pack's bytes in OUT or on the standard
// output, read back by pack with no note; the notes; the tool's errors; OUT left as it was until
// the pack is whole.

#include "kursomat_check/record/record_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fake_pointer_recorder.h"
#include "kursomat_check/run_check.h"

namespace kursomat::test {
namespace {

using enum RecordedInput;

// A glide to 100,50, a click held 80 ms, then a right drag that a pack cannot play.
const std::vector<RecordedPointerEvent> kRecording{
    {Move, {0, 0}, 0.000},        {Move, {50, 25}, 0.020},      {Move, {100, 50}, 0.040},
    {LeftDown, {100, 50}, 0.050}, {LeftUp, {100, 50}, 0.130},   {RightDown, {100, 50}, 0.140},
    {Move, {100, 80}, 0.150},     {RightUp, {100, 100}, 0.160},
};

// The glides' times leave out one 10 ms step: 0 to the press at 50 gives 40, and 130 to the right
// release at 160 gives 20. The click's time is its hold, 50 to 130, so 80. Of the right drag only
// the path is left: one move to the release point 100,100, with no command for the point 100,80 on
// the way.
constexpr std::string_view kPackBytes =
    "<pack id=\"1\">\r\n"
    "<command type=\"move\" x=\"0\" y=\"0\" time=\"0\"/>\r\n"
    "<command type=\"move\" x=\"100\" y=\"50\" time=\"40\"/>\r\n"
    "<command type=\"click\" time=\"80\"/>\r\n"
    "<command type=\"move\" x=\"100\" y=\"100\" time=\"20\"/>\r\n"
    "</pack>\r\n";

// Binary mode keeps the CR LF that kPackBytes expects. A file that cannot be opened reads as an
// empty string, just as an empty file does.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock's count goes into the folder's name, so that a pack left by another run is not
        // taken for this test's own.
        const auto unique = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::temp_directory_path() / ("kursomat-record-" + std::to_string(unique));
        std::filesystem::create_directories(folder_);
        recorder.events = kRecording;
    }
    void TearDown() override {
        // With an error code the removal reports its failure instead of throwing, so a folder that
        // stays does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path Out() const { return folder_ / "recorded.xml"; }

    // The names in the folder that holds OUT, sorted.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    void WriteEarlierRecording() const { std::ofstream(Out(), std::ios::binary) << kEarlier; }

    static constexpr std::string_view kEarlier = "<pack id=\"7\">\r\n</pack>\r\n";

    // Goes straight to RecordPack, past the parsing of a command line. An empty file name sends
    // the pack to `out`; a null recorder stands for a system that has none.
    int Record(const std::string& file, PointerRecorder* withRecorder) {
        check::Arguments arguments;
        arguments.subcommand = check::Subcommand::Record;
        arguments.file = file;
        return check::RecordPack(arguments, withRecorder, out, err);
    }

    FakePointerRecorder recorder;
    std::ostringstream out;
    std::ostringstream err;

private:
    std::filesystem::path folder_;
};

TEST_F(RecordCheckTest, WritesThePackToOutAndItsNotesToTheStandardError) {
    ASSERT_EQ(Record(Out().string(), &recorder), check::kExitFine);
    EXPECT_EQ(FileText(Out()), kPackBytes);
    EXPECT_EQ(out.str(), "");
    // The note's 140 ms is the time of the right press, 0.140 s, not of its release.
    EXPECT_EQ(err.str(),
              "kursomat-check: recording the pointer and its buttons; press Ctrl+Alt+S to stop\n"
              "kursomat-check: at 140 ms: a right drag left out (its pointer path is kept)\n");
}

TEST_F(RecordCheckTest, WritesTheRecordersNotesBeforeThoseOfTheCommands) {
    recorder.notes = {"the recording reached its bound of 4000000 events and stopped there"};
    ASSERT_EQ(Record(Out().string(), &recorder), check::kExitFine);
    EXPECT_EQ(FileText(Out()), kPackBytes);
    EXPECT_EQ(err.str(),
              "kursomat-check: recording the pointer and its buttons; press Ctrl+Alt+S to stop\n"
              "kursomat-check: the recording reached its bound of 4000000 events and stopped "
              "there\n"
              "kursomat-check: at 140 ms: a right drag left out (its pointer path is kept)\n");
}

TEST_F(RecordCheckTest, WritesThePackToTheStandardOutputWithoutOut) {
    ASSERT_EQ(Record("", &recorder), check::kExitFine);
    EXPECT_EQ(out.str(), kPackBytes);
}

TEST_F(RecordCheckTest, PackReadsTheWrittenFileWithNoNote) {
    ASSERT_EQ(Record(Out().string(), &recorder), check::kExitFine);
    std::ostringstream packOut;
    std::ostringstream packErr;
    const std::vector<std::string> args{"pack", Out().string(), "--format", "tsv"};
    EXPECT_EQ(check::RunCheck(args, packOut, packErr), check::kExitFine);
    EXPECT_EQ(packErr.str(), "");
    EXPECT_EQ(packOut.str(),
              "id\t1\ncmd\t1\t0\t0\t0\ncmd\t1\t100\t50\t40\ncmd\t2\t0\t0\t80\n"
              "cmd\t1\t100\t100\t20\n");
}

TEST_F(RecordCheckTest, AnOutThatCannotBeWrittenCostsNoRecording) {
    struct Case {
        std::string name;
        std::filesystem::path out;
    };
    const std::vector<Case> cases{
        {"in a folder that is not there", Out().parent_path() / "missing" / "recorded.xml"},
        {"a folder", Out().parent_path() / "folder.xml"},
    };
    std::filesystem::create_directory(Out().parent_path() / "folder.xml");
    for (const Case& unwritable : cases) {
        SCOPED_TRACE(unwritable.name);
        err.str("");
        EXPECT_EQ(Record(unwritable.out.string(), &recorder), check::kExitToolError);
        EXPECT_EQ(recorder.recordings, 0);
        EXPECT_EQ(err.str(),
                  "kursomat-check: " + unwritable.out.string() + ": cannot be written\n");
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"folder.xml"});
    }
}

TEST_F(RecordCheckTest, TheRecordersProblemIsTheToolsErrorAndLeavesOutAsItWas) {
    WriteEarlierRecording();
    recorder.problem = "the system refused the mouse hook";
    EXPECT_EQ(Record(Out().string(), &recorder), check::kExitToolError);
    EXPECT_EQ(err.str(), "kursomat-check: the system refused the mouse hook\n");
    EXPECT_EQ(FileText(Out()), kEarlier);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"recorded.xml"});
}

// Ctrl+C ends the process while it records: what stands then is what it leaves.
TEST_F(RecordCheckTest, OutIsUntouchedAndNothingStandsBesideItWhileRecording) {
    WriteEarlierRecording();
    int looks = 0;
    recorder.whileRecording = [&] {
        ++looks;
        EXPECT_EQ(FileText(Out()), kEarlier);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"recorded.xml"});
    };
    ASSERT_EQ(Record(Out().string(), &recorder), check::kExitFine);
    EXPECT_EQ(looks, 1);
}

TEST_F(RecordCheckTest, TheWholePackReplacesAnEarlierRecordingAndNothingStaysBeside) {
    WriteEarlierRecording();
    ASSERT_EQ(Record(Out().string(), &recorder), check::kExitFine);
    EXPECT_EQ(FileText(Out()), kPackBytes);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"recorded.xml"});
}

TEST_F(RecordCheckTest, WithoutARecorderSaysItIsWindowsOnlyAndWritesNothing) {
    EXPECT_EQ(Record(Out().string(), nullptr), check::kExitToolError);
    EXPECT_EQ(err.str(), "kursomat-check: record works only on Windows (kursomat-check.exe)\n");
    // Stricter than reading the file as empty: OUT must not even be created.
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

}  // namespace
}  // namespace kursomat::test

// A data.xml that is held, deleted, rewritten, written in pieces, huge, full of NUL bytes or out of
// range: the program keeps running and plays what it should and nothing else.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "button_recorder.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "wait_until.h"
#include "windows/scoped_handles.h"

namespace kursomat::e2e {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAreArray;

constexpr ScreenPoint kA{150, 150};
constexpr ScreenPoint kB{200, 150};
constexpr ScreenPoint kC{250, 150};
constexpr ScreenPoint kD{300, 150};

// A running program that has played pack 1, a click at kA.
class FileFaultTest : public KursomatTest {
protected:
    void SetUp() override {
        LaunchStopped(Settings("0.1", "60"), ClickPack(1, kA));
        StartRunPastCountdown();
        ASSERT_TRUE(buttons_.WaitForCount(2, kPlays));
    }

    const ButtonRecorder& Buttons() const { return buttons_; }

private:
    ButtonRecorder buttons_;
};

windows::UniqueKernelHandle OpenPackFile(const ProgramFolder& folder, DWORD share) {
    windows::UniqueKernelHandle file;
    WaitUntil(
        [&] {
            file = windows::OwnFileHandle(CreateFileW(folder.PathOf("data.xml").c_str(),
                                                    GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr));
            return file != nullptr;
        },
        kAppears);
    return file;
}

void Rewrite(HANDLE file, std::string_view bytes) {
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    SetEndOfFile(file);
}

void Append(HANDLE file, std::string_view bytes) {
    SetFilePointer(file, 0, nullptr, FILE_END);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A pack of `times` clicks at its own place, each after a move there: a pack cut short plays
// fewer of them.
std::string RepeatedClickPack(long long id, ScreenPoint at, std::size_t times) {
    std::string text = UnfinishedPack(id, {});
    for (std::size_t click = 0; click < times; ++click) {
        text.append(Move(at.x, at.y, 0)).append("\r\n").append(Click()).append("\r\n");
    }
    return text.append(kPackEnd);
}

// The lengths of the runs of clicks at one place, in turn.
std::vector<std::size_t> RunLengths(const std::vector<ScreenPoint>& clicks) {
    std::vector<std::size_t> runs;
    for (std::size_t index = 0; index < clicks.size(); ++index) {
        if (index == 0 || clicks[index] != clicks[index - 1]) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

TEST_F(FileFaultTest, HeldExclusivelyByItsWriterTheTicksPassUntilItIsFree) {
    windows::UniqueKernelHandle held = OpenPackFile(Folder(), 0);
    ASSERT_NE(held, nullptr);
    Rewrite(held.get(), ClickPack(2, kB));
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_EQ(Buttons().Events().size(), 2u) << "played while the file could not be read";

    held.reset();
    ASSERT_TRUE(Buttons().WaitForCount(4, kPlays)) << "the freed file was not read again";
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

TEST_F(FileFaultTest, DeletedBetweenTicksItComesBackEmpty) {
    ASSERT_TRUE(
        WaitUntil([&] { return DeleteFileW(Folder().PathOf("data.xml").c_str()) != 0; }, kAppears));
    ASSERT_TRUE(WaitUntil([&] { return Folder().Exists("data.xml"); }, kAppears))
        << "the file was not re-created";
    EXPECT_EQ(Folder().SizeOf("data.xml"), 0u);
    EXPECT_TRUE(Process().IsRunning());

    WritePack(ClickPack(3, kC));
    ASSERT_TRUE(Buttons().WaitForCount(4, kPlays));
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kC})));
}

TEST_F(FileFaultTest, RewrittenWhileBeingReadOnlyWholePacksPlay) {
    // Packs of many lines written in small pieces, so that ticks often catch one cut inside a
    // command line; the pause after each pack lets ticks read it whole as well.
    constexpr std::size_t kClicksPerPack = 5;
    const std::string packs[] = {RepeatedClickPack(5, kB, kClicksPerPack),
                                 RepeatedClickPack(6, kC, kClicksPerPack)};
    // Far shorter than a line and no divisor of a click's two lines: the cuts fall all over them.
    constexpr std::size_t kPiece = 7;
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (std::size_t round = 0; writing; ++round) {
            const std::string& pack = packs[round % 2];
            {
                const windows::UniqueKernelHandle file =
                    OpenPackFile(Folder(), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
                SetEndOfFile(file.get());
                for (std::size_t at = 0; at < pack.size(); at += kPiece) {
                    DWORD written = 0;
                    const std::size_t length = std::min(kPiece, pack.size() - at);
                    ::WriteFile(file.get(), pack.data() + at, static_cast<DWORD>(length), &written,
                                nullptr);
                    LetTimePass(1ms);
                }
            }
            LetTimePass(250ms);
        }
    });
    LetTimePass(4s);
    writing = false;
    writer.join();
    EXPECT_TRUE(Process().IsRunning());

    WritePack(ClickPack(7, kA));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<ButtonEvent> events = Buttons().Events();
            return events.size() > 2 && events.back() == ButtonEvent{ButtonAction::LeftUp, kA};
        },
        kPlays))
        << "the pack written after the rewrites did not play";
    const std::vector<ButtonEvent> events = Buttons().Events();
    ASSERT_EQ(events.size() % 2, 0u);
    std::vector<ScreenPoint> clicks;
    for (std::size_t index = 0; index < events.size(); index += 2) {
        EXPECT_EQ(events[index].action, ButtonAction::LeftDown) << index;
        EXPECT_EQ(events[index + 1], (ButtonEvent{ButtonAction::LeftUp, events[index].at}))
            << "a click split up";
        clicks.push_back(events[index].at);
    }
    EXPECT_THAT(clicks, Each(AnyOf(kA, kB, kC))) << "a click at a place no pack names";
    // Between pack 1 and pack 7, each pack of the rewrites that played gives a run of all its
    // clicks; a pack played in part would give a shorter one.
    const std::vector<ScreenPoint> rewrites(clicks.begin() + 1, clicks.end() - 1);
    const std::vector<std::size_t> runs = RunLengths(rewrites);
    EXPECT_FALSE(runs.empty()) << "no pack of the rewrites played";
    EXPECT_THAT(runs, Each(kClicksPerPack)) << "a pack of the rewrites played in part";
}

TEST_F(FileFaultTest, WrittenInTwoPiecesAPackPlaysWholeOnceItsWriterHasFinished) {
    const std::string pack = Pack(2, {Move(kB.x, kB.y, 0), Click(), Move(kC.x, kC.y, 0), Click(),
                                      Move(kD.x, kD.y, 0), Click()});
    // The first piece ends inside the last move, in its x value: kD's is the only one with a 3.
    constexpr std::string_view kLastWritten = "x=\"3";
    const std::size_t lastWritten = pack.find(kLastWritten);
    ASSERT_NE(lastWritten, std::string::npos);
    const std::size_t cut = lastWritten + kLastWritten.size();
    const windows::UniqueKernelHandle file =
        OpenPackFile(Folder(), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_NE(file, nullptr);
    Rewrite(file.get(), std::string_view(pack).substr(0, cut));
    // The writer goes on well within the two seconds an unfinished text is given.
    LetTimePass(kSeveralTicks);
    EXPECT_EQ(Buttons().Events().size(), 2u) << "played a pack its writer had not finished";

    Append(file.get(), std::string_view(pack).substr(cut));
    ASSERT_TRUE(Buttons().WaitForCount(8, kPlays)) << "the finished pack did not play whole";
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB, kC, kD})));
}

TEST_F(FileFaultTest, WithoutItsEndLineAPackPlaysOnceItHasStoodUnchangedForTwoSeconds) {
    WritePack(UnfinishedPack(2, {Move(kB.x, kB.y, 0), Click()}));
    const auto written = std::chrono::steady_clock::now();
    // Its writer might still go on: nothing plays for a while.
    LetTimePass(1500ms);
    EXPECT_EQ(Buttons().Events().size(), 2u) << "played a pack that may be unfinished";

    ASSERT_TRUE(Buttons().WaitForCount(4, kPlays)) << "the unchanged pack never played";
    const auto sinceWritten = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - written);
    EXPECT_GE(sinceWritten.count(), 2000) << "played before it had stood for two seconds";
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

TEST_F(FileFaultTest, FiftyMegabytesOfGarbageAroundAPackPlayItsOneCommand) {
    std::string garbage(50u << 20, '\0');
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& c : garbage) c = static_cast<char>(byte(random));
    // No end line: the pack plays once it has stood unchanged for two seconds.
    WritePack("<pack id=\"7\">\r\n" + garbage + "\r\n" + Move(kB.x, kB.y, 0) + "\r\n" + Click() +
              "\r\n");
    ASSERT_TRUE(Buttons().WaitForCount(4, 60s)) << "the pack's click did not play";
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

TEST_F(FileFaultTest, NulBytesAreCharactersLikeAnyOther) {
    using namespace std::string_literals;
    // A NUL inside the command marker spoils that line only. No end line: the pack plays once it
    // has stood unchanged for two seconds, well within kPlays.
    WritePack("\0\0<pack id=\"8\">\0\r\n"s + Move(kB.x, kB.y, 0) + "\0\0\r\n"s +
              "<command\0type=\"rightClick\"/>\r\n"s + Click() + "\0\r\n"s);
    ASSERT_TRUE(Buttons().WaitForCount(4, kPlays));
    LetTimePass(kSeveralTicks);
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

TEST_F(FileFaultTest, ValuesOutOfRangeNeverEndTheProgram) {
    // A pack id beyond 32 bits: the tick counts as one without a new pack.
    WritePack(ClickPack(99999999999LL, kB));
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_EQ(Buttons().Events().size(), 2u);

    // A value beyond 32 bits: that line gives no command. A move whose offset does not fit in
    // 16 bits still glides; the system keeps the pointer on the screen.
    WritePack(Pack(9, {"<command type=\"rightClick\" time=\"3000000000\"/>", Move(kC.x, kC.y, 0),
                       Click(), "<command type=\"move\" x=\"1e12\" y=\"10\" time=\"0\"/>",
                       Move(100000, kC.y, 10), Click()}));
    ASSERT_TRUE(Buttons().WaitForCount(6, kPlays));
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    const std::vector<ButtonEvent> events = Buttons().Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[2], (ButtonEvent{ButtonAction::LeftDown, kC}));
    EXPECT_EQ(events[3], (ButtonEvent{ButtonAction::LeftUp, kC}));
    const ScreenPoint edge{GetSystemMetrics(SM_CXSCREEN) - 1, kC.y};
    EXPECT_EQ(events[4], (ButtonEvent{ButtonAction::LeftDown, edge}));
    EXPECT_EQ(events[5], (ButtonEvent{ButtonAction::LeftUp, edge}));
}

}  // namespace
}  // namespace kursomat::e2e

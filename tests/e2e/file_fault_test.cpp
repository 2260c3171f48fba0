// A data.xml that is held, deleted, rewritten, huge, full of NUL bytes or out of range: the
// program keeps running and plays what it should and nothing else.

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <thread>

#include "button_recorder.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "platform/win32/scoped_handles.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAreArray;

// Runs the real program against a data.xml in a bad state and judges it by the button events it
// sends. The fixture has pack 1 played before each test, so the record opens with two events, a
// press and a release at kA, and one more click brings it to four. Each test then damages or
// blocks the file, lets ticks pass, and checks that the program still runs. Packs use different
// points, so an event's position tells which pack it came from.
constexpr ScreenPoint kA{150, 150};
constexpr ScreenPoint kB{200, 150};
constexpr ScreenPoint kC{250, 150};

// A running program that has played pack 1, a click at kA.
class FileFaultTest : public KursomatTest {
protected:
    // Two events make one click. If they do not come, the fatal failure here keeps the test body
    // from running, so the bodies can rely on a count of 2.
    void SetUp() override {
        LaunchStopped(Settings("0.1", "60"), ClickPack(1, kA));
        StartRunPastCountdown();
        ASSERT_TRUE(buttons_.WaitForCount(2, kPlays));
    }

    const ButtonRecorder& Buttons() const { return buttons_; }

private:
    ButtonRecorder buttons_;
};

// Tries again until kAppears has passed, since a tick may have the file open just then. The result
// is null if no try succeeded. A share of 0 keeps everyone else out while the handle lives, and
// OPEN_ALWAYS creates a missing file but leaves old content in place.
win32::UniqueKernelHandle OpenPackFile(const ProgramFolder& folder, DWORD share) {
    win32::UniqueKernelHandle file;
    WaitUntil(
        [&] {
            file = win32::OwnFileHandle(CreateFileW(folder.PathOf("data.xml").c_str(),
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
    // Cuts the file at the end of the new bytes. Without it, the tail of a longer earlier pack
    // would remain behind them.
    SetEndOfFile(file);
}

TEST_F(FileFaultTest, HeldExclusivelyByItsWriterTheTicksPassUntilItIsFree) {
    win32::UniqueKernelHandle held = OpenPackFile(Folder(), 0);
    ASSERT_NE(held, nullptr);
    Rewrite(held.get(), ClickPack(2, kB));
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_EQ(Buttons().Events().size(), 2u) << "played while the file could not be read";

    // Closing the handle is what lets the program open the file again. Pack 2 is already in it, so
    // nothing more needs to be written.
    held.reset();
    ASSERT_TRUE(Buttons().WaitForCount(4, kPlays)) << "the freed file was not read again";
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

TEST_F(FileFaultTest, DeletedBetweenTicksItComesBackEmpty) {
    // The delete is repeated because it can fail while a tick has the file open.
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

TEST_F(FileFaultTest, RewrittenWhileBeingReadOnlyWholeClicksOfItsPacksPlay) {
    // Large packs written in pieces, so that ticks catch them half-written.
    const std::string padding(1 << 20, ' ');
    // The ids alternate between 5 and 6, so a finished rewrite always differs from the one before
    // and can play as a new pack.
    const std::string packs[] = {ClickPack(5, kB, padding), ClickPack(6, kC, padding)};
    constexpr std::size_t kPiece = 64 * 1024;
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (std::size_t round = 0; writing; ++round) {
            const std::string& pack = packs[round % 2];
            const win32::UniqueKernelHandle file =
                OpenPackFile(Folder(), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
            // The handle is fresh and stands at offset 0, so this empties the file. The pack then
            // grows from nothing in 64 KiB pieces, 16 of them for the 1 MiB of padding alone.
            SetEndOfFile(file.get());
            for (std::size_t at = 0; at < pack.size(); at += kPiece) {
                DWORD written = 0;
                const std::size_t length = std::min(kPiece, pack.size() - at);
                ::WriteFile(file.get(), pack.data() + at, static_cast<DWORD>(length), &written,
                            nullptr);
            }
        }
    });
    LetTimePass(2s);
    // The flag is tested only between rounds, so the writer finishes its current pack. After the
    // join nothing else writes, and pack 7 cannot be overwritten.
    writing = false;
    writer.join();
    EXPECT_TRUE(Process().IsRunning());

    WritePack(ClickPack(7, kA));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<ButtonEvent> events = Buttons().Events();
            // Pack 1 also ended with a release at kA, so without the size check this would be true
            // before pack 7 had played.
            return events.size() > 2 && events.back() == ButtonEvent{ButtonAction::LeftUp, kA};
        },
        kPlays))
        << "the pack written after the rewrites did not play";
    const std::vector<ButtonEvent> events = Buttons().Events();
    // How often packs 5 and 6 play depends on timing, so no fixed list can be expected. Instead
    // the events are checked in pairs: a press, then a release at the same point.
    ASSERT_EQ(events.size() % 2, 0u);
    for (std::size_t index = 0; index < events.size(); index += 2) {
        EXPECT_EQ(events[index].action, ButtonAction::LeftDown) << index;
        EXPECT_EQ(events[index + 1], (ButtonEvent{ButtonAction::LeftUp, events[index].at}))
            << "a click split up";
        EXPECT_THAT(std::vector<ScreenPoint>({kA, kB, kC}), ::testing::Contains(events[index].at))
            << "a click at a place no pack names";
    }
}

TEST_F(FileFaultTest, FiftyMegabytesOfGarbageAroundAPackPlayItsOneCommand) {
    std::string garbage(50u << 20, '\0');
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& c : garbage) c = static_cast<char>(byte(random));
    WritePack("<pack id=\"7\">\r\n" + garbage + "\r\n" + Move(kB.x, kB.y, 0) + "\r\n" + Click() +
              "\r\n");
    // Allows 60 seconds in place of kPlays, as 50 MiB have to be read and searched before the
    // click.
    ASSERT_TRUE(Buttons().WaitForCount(4, 60s)) << "the pack's click did not play";
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    EXPECT_THAT(Buttons().Events(), ElementsAreArray(LeftClicksAt({kA, kB})));
}

// The s suffix keeps each literal's full length, where a plain C string would end at its first
// NUL. The right click with the broken marker must not appear among the events.
TEST_F(FileFaultTest, NulBytesAreCharactersLikeAnyOther) {
    using namespace std::string_literals;
    // A NUL inside the command marker spoils that line only.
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
    // Six events are pack 1's click and two from pack 9. The time 3000000000 is above 2147483647,
    // the largest signed 32-bit value, so no right click is counted.
    ASSERT_TRUE(Buttons().WaitForCount(6, kPlays));
    LetTimePass(kSeveralTicks);
    EXPECT_TRUE(Process().IsRunning());
    const std::vector<ButtonEvent> events = Buttons().Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[2], (ButtonEvent{ButtonAction::LeftDown, kC}));
    EXPECT_EQ(events[3], (ButtonEvent{ButtonAction::LeftUp, kC}));
    // The last column of the screen, for example 1919 at a width of 1920. The move to 100000 is
    // expected to end there with its y unchanged.
    const ScreenPoint edge{GetSystemMetrics(SM_CXSCREEN) - 1, kC.y};
    EXPECT_EQ(events[4], (ButtonEvent{ButtonAction::LeftDown, edge}));
    EXPECT_EQ(events[5], (ButtonEvent{ButtonAction::LeftUp, edge}));
}

}  // namespace
}  // namespace kursomat::e2e

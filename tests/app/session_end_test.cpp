// Log-off and shut-down: the end-of-session message ends the program as Close does, all of it
// before the handler returns (the process may be ended right after), but the tray icon is left to
// the shell, which is going too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "run/run_status.h"
#include "run_controller_harness.h"

namespace kursomat::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const DesktopEvent kLeftDown = DesktopEvent::Button(ButtonEvent::LeftDown);
const DesktopEvent kLeftUp = DesktopEvent::Button(ButtonEvent::LeftUp);

// Pack 7 presses the left button and drags for a second, then lets go.
const std::string kDragPack = Pack(7, {Down(), Move(100, 100, 1000), Up()});

class SessionEndTest : public ::testing::Test, public RunControllerHarness {
protected:
    // Start-up with status.txt asked for and the drag pack in data.xml.
    void StartUpAskingForStatus() {
        files.Put(kStatusFileName, "asked\r\n");
        WritePack(kDragPack);
        StartUpWith("1\r\n10\r\n");
    }
    std::optional<std::string> StatusBytes() const {
        return files.files.at(files.folder / std::filesystem::path(kStatusFileName));
    }
    // The session ends; what the desktop and the journal saw by the time the handler returned.
    void EndSession() {
        journal.clear();
        controller.EndSession();
        eventsAtReturn_ = pointer.events.size();
        journalAtReturn_ = journal;
    }
    std::size_t EventsAtReturn() const { return eventsAtReturn_; }
    const Journal& JournalAtReturn() const { return journalAtReturn_; }

private:
    std::size_t eventsAtReturn_ = 0;
    Journal journalAtReturn_;
};

TEST_F(SessionEndTest, DuringADragReleasesTheButtonWritesCloseAndEndsTheProgram) {
    StartUpAskingForStatus();
    // Inside the glide, with the button down.
    pump.AtPump(pump.pumps + 5, [this] { EndSession(); });
    pointer.onEvent = [this](const DesktopEvent& event) {
        if (event.kind == DesktopEvent::Kind::Button) journal.push_back(ToString(event));
    };

    controller.OnMenuItem(MenuItem::StartStop);

    ASSERT_GE(pointer.events.size(), 3u);
    EXPECT_EQ(pointer.events.front(), kLeftDown);
    EXPECT_EQ(pointer.events.back(), kLeftUp) << "the button stayed down";
    EXPECT_EQ(std::count(pointer.events.begin(), pointer.events.end(), kLeftUp), 1);
    EXPECT_EQ(pointer.events.size(), EventsAtReturn()) << "the play went on after the session end";
    EXPECT_NE(pointer.events[pointer.events.size() - 2], DesktopEvent::Set(100, 100))
        << "the drag was carried to its end";
    EXPECT_EQ(StatusBytes(), "run=off\r\nstart=1\r\ntaken=7\r\nplayed=-\r\nended=close\r\n");
    // The release and the status first; the shell, which may not answer while it ends, is not
    // called at all.
    EXPECT_EQ(JournalAtReturn(), (Journal{"left-up", "timer 0", "hook removed",
                                          "replace status.txt", "window destroy"}));
    EXPECT_EQ(journal, JournalAtReturn()) << "something happened after the handler returned";
    EXPECT_FALSE(keyboardHook.Installed());
    EXPECT_FALSE(keyboardHook.HotKeyRegistered());
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
}

TEST_F(SessionEndTest, DuringTheCountdownEndsTheRunBeforeAnyPlay) {
    StartUpAskingForStatus();
    countdownWindow.whileShown = [this] { EndSession(); };

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_THAT(pointer.events, ::testing::IsEmpty());
    EXPECT_FALSE(countdownWindow.exists);
    EXPECT_EQ(StatusBytes(), "run=off\r\nstart=1\r\ntaken=-\r\nplayed=-\r\nended=close\r\n");
    EXPECT_THAT(JournalAtReturn(), Contains("window destroy"));
    EXPECT_THAT(JournalAtReturn(), Contains("hook removed"));
    EXPECT_THAT(journal, Not(Contains("tray delete")));
    EXPECT_THAT(journal, Not(Contains("read data.xml"))) << "a tick ran after the session end";
    EXPECT_FALSE(keyboardHook.Installed());
}

TEST_F(SessionEndTest, WhileStoppedOnlyEndsTheProgram) {
    StartUpAskingForStatus();
    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);
    const std::optional<std::string> stopped = StatusBytes();
    const std::size_t events = pointer.events.size();

    EndSession();

    EXPECT_EQ(JournalAtReturn(), Journal{"window destroy"});
    EXPECT_EQ(StatusBytes(), stopped);
    EXPECT_EQ(pointer.events.size(), events);
}

TEST_F(SessionEndTest, TriesARefusedStatusWriteForUpTo200MsBeforeItReturns) {
    StartUpAskingForStatus();
    WritePack(Pack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    files.refuseReplacing = true;
    pump.AtTime(clock.now + 0.05, [this] { files.refuseReplacing = false; });

    EndSession();

    EXPECT_EQ(StatusBytes(), "run=off\r\nstart=1\r\ntaken=7\r\nplayed=7\r\nended=close\r\n");
}

// Close left the release of a held button and a status write owed, both refused to the end: the
// session's end that follows tries neither again.
TEST_F(SessionEndTest, AfterCloseWithAReleaseAndAWriteOwedDoesNothing) {
    StartUpAskingForStatus();
    WritePack(Pack(7, {Down()}));
    controller.OnMenuItem(MenuItem::StartStop);
    pointer.refusedEvents = {2};
    files.refuseReplacing = true;
    controller.OnMenuItem(MenuItem::Close);
    ASSERT_EQ(pointer.events, (std::vector{kLeftDown, kLeftUp.Refused()}));
    const double closedAt = clock.now;

    EndSession();

    EXPECT_THAT(JournalAtReturn(), ::testing::IsEmpty());
    EXPECT_EQ(pointer.events.size(), 2u);
    EXPECT_EQ(clock.now, closedAt) << "the status was tried again";
}

}  // namespace
}  // namespace kursomat::test

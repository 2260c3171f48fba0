// Log-off and shut-down, as the system tells the program's main window of them: a run that is on
// ends cleanly before the handler returns, since the system may end the process right after.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "button_recorder.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "status_file_reader.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAre;

constexpr const char* kStatus = "status.txt";
constexpr UINT kAnswersWithin = 5000;

class SessionEndTest : public KursomatTest {
protected:
    // What the system sends each top-level window: the question, then the end. False when the
    // program did not answer in time.
    ::testing::AssertionResult EndTheSession() const {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(MainWindow(), WM_QUERYENDSESSION, 0,
                                static_cast<LPARAM>(ENDSESSION_LOGOFF), SMTO_NORMAL, kAnswersWithin,
                                &answer) == 0) {
            return ::testing::AssertionFailure() << "no answer to the question";
        }
        if (answer == 0) return ::testing::AssertionFailure() << "the program held the end back";
        if (SendMessageTimeoutW(MainWindow(), WM_ENDSESSION, TRUE,
                                static_cast<LPARAM>(ENDSESSION_LOGOFF), SMTO_NORMAL, kAnswersWithin,
                                &answer) == 0) {
            return ::testing::AssertionFailure() << "no answer to the end";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SessionEndTest, DuringADragReleasesTheButtonWritesCloseAndEndsTheProgram) {
    const ScreenPoint at{200, 300};
    WriteBeside(kStatus, "");
    // The button goes down, then a pause of ten seconds that only the end of the run shortens.
    LaunchStopped(Settings("0.1", "60"), Pack(1, {Move(at.x, at.y, 0), Down(10000), Up()}));
    const ButtonRecorder buttons;
    StartRunPastCountdown();
    ASSERT_TRUE(buttons.WaitForCount(1, kPlays)) << "the drag did not begin";

    ASSERT_TRUE(EndTheSession());

    // Written before the handler returned.
    EXPECT_EQ(ReadStatusText(Folder().PathOf(kStatus)),
              "run=off\r\nstart=1\r\ntaken=1\r\nplayed=-\r\nended=close\r\n");
    ASSERT_TRUE(buttons.WaitForCount(2, kAppears)) << "the button stayed down";
    EXPECT_THAT(buttons.Events(), ElementsAre(ButtonEvent{ButtonAction::LeftDown, at},
                                              ButtonEvent{ButtonAction::LeftUp, at}));
    EXPECT_TRUE(Process().WaitForExit(kAppears).has_value()) << "the program kept running";
}

}  // namespace
}  // namespace kursomat::e2e

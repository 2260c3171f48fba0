#include "windows/countdown_dialog.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "fake_main_window_events.h"
#include "fake_system_procedures.h"
#include "thread_queue.h"
#include "windows/dpi_scale.h"
#include "windows/hidden_main_window.h"
#include "windows/later_system_functions.h"
#include "windows/window_timer.h"

namespace kursomat::windows {
namespace {

// The window's title, the text before the count and the unit after it; the count itself is passed
// to Create separately.
const CountdownLabels kLabels{u"Сейчас начнется симуляция мыши...", u"До начала осталось:", u"с"};

std::wstring TextOf(HWND window) {
    std::wstring text(256, L'\0');
    // Cut to the number of characters copied, as otherwise the zeros left in the buffer would make
    // each comparison fail.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), 256)));
    return text;
}

RECT RectInClient(HWND child, HWND parent) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // Two points, the corners of the rectangle, are mapped from the screen to the parent's client
    // area, which is where the labels' places are given.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

class CountdownDialogTest : public ::testing::Test {
protected:
    // The dialog goes before its owner, since Windows destroys owned windows along with the window
    // that owns them.
    void TearDown() override {
        dialog_.Destroy();
        main_.Destroy();
        test::DiscardPendingMessages();
    }

    unsigned Dpi() const { return laterFunctions_.WindowDpi(dialog_.Hwnd()); }

    test::FakeMainWindowEvents events_;
    HiddenMainWindow main_{GetModuleHandleW(nullptr), events_};
    const LaterSystemFunctions laterFunctions_;
    CountdownDialog dialog_{GetModuleHandleW(nullptr), main_.Hwnd(), laterFunctions_};
};

TEST_F(CountdownDialogTest, FrameIsAFixedDialogWithoutButtonsOwnedByTheMainWindow) {
    EXPECT_TRUE(dialog_.Create(kLabels, u"5"));
    const HWND window = dialog_.Hwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window), L"Сейчас начнется симуляция мыши...");
    EXPECT_FALSE(IsWindowVisible(window)) << "shown only by RunModal";
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    // WS_CAPTION is made of two bits, so the whole value is compared; a plain border would already
    // give a nonzero result.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_EQ(style & WS_CHILD, 0u);
    // Owned, not a taskbar window.
    EXPECT_EQ(GetWindow(window, GW_OWNER), main_.Hwnd());
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
}

// At 96 DPI a pixel is 15 twips, so the client area is 4095 / 15 = 273 by 1320 / 15 = 88 pixels.
TEST_F(CountdownDialogTest, ClientAreaIsItsTwipsAtTheScreensDpiAndCentred) {
    dialog_.Create(kLabels, u"5");
    RECT client{};
    GetClientRect(dialog_.Hwnd(), &client);
    EXPECT_EQ(client.right, TwipsToPixels(4095, Dpi()));
    EXPECT_EQ(client.bottom, TwipsToPixels(1320, Dpi()));

    RECT frame{};
    GetWindowRect(dialog_.Hwnd(), &frame);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The sum of both edges is twice the frame's middle. One pixel is allowed for an odd
    // remainder: a frame 281 wide on a screen of 1920 starts at 819 and ends at 1100, and the sum
    // of 1919 is one short.
    EXPECT_LE(std::abs(frame.left + frame.right - screenWidth), 1);
    EXPECT_LE(std::abs(frame.top + frame.bottom - screenHeight), 1);
}

// Windows 7 and 8 have none of the DPI functions later systems add: at the prefix's 96 DPI the
// window is the same without them (countdown_system_dpi_test shows it at 144).
TEST_F(CountdownDialogTest, WithoutTheLaterFunctionsTheWindowIsTheSame) {
    ASSERT_TRUE(dialog_.Create(kLabels, u"5"));
    const LaterSystemFunctions none(&test::FindInFakeSystem);
    CountdownDialog withoutThem(GetModuleHandleW(nullptr), main_.Hwnd(), none);
    ASSERT_TRUE(withoutThem.Create(kLabels, u"5"));
    RECT withFunctions{};
    GetWindowRect(dialog_.Hwnd(), &withFunctions);
    RECT withoutFunctions{};
    GetWindowRect(withoutThem.Hwnd(), &withoutFunctions);
    EXPECT_TRUE(EqualRect(&withFunctions, &withoutFunctions));
    // A frame around the client area at 96 DPI.
    EXPECT_GT(withFunctions.right - withFunctions.left, TwipsToPixels(4095, kStandardDpi));
}

TEST_F(CountdownDialogTest, LabelsSitAtTheirPlacesWithTheirFontsAndFrames) {
    struct Expected {
        const wchar_t* text;
        int left, top, width, height;  // twips
        const wchar_t* face;
        double points;
        bool framedAndCentred;
    };
    // In the order of dialog_.Labels(): the text before the count, the count, the unit. Only the
    // count is framed and centred.
    const Expected labels[] = {
        {L"До начала осталось:", 450, 450, 2835, 270, L"Tahoma", 11.25, false},
        {L"5", 2955, 420, 420, 360, L"Times New Roman", 12.0, true},
        {L"с", 3435, 450, 960, 285, L"Tahoma", 11.25, false},
    };
    dialog_.Create(kLabels, u"5");
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const Expected& expected = labels[i];
        const HWND label = dialog_.Labels()[i];
        SCOPED_TRACE(::testing::PrintToString(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(TextOf(label), expected.text);

        const RECT rect = RectInClient(label, dialog_.Hwnd());
        EXPECT_EQ(rect.left, TwipsToPixels(expected.left, Dpi()));
        EXPECT_EQ(rect.top, TwipsToPixels(expected.top, Dpi()));
        EXPECT_EQ(rect.right - rect.left, TwipsToPixels(expected.width, Dpi()));
        EXPECT_EQ(rect.bottom - rect.top, TwipsToPixels(expected.height, Dpi()));

        LOGFONTW font{};
        // The label only gives the handle of its font; GetObjectW reads from it what the font was
        // created with.
        const auto handle = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
        ASSERT_NE(GetObjectW(handle, sizeof(font), &font), 0);
        EXPECT_EQ(std::wstring(font.lfFaceName), expected.face);
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET);
        EXPECT_EQ(font.lfHeight, FontHeightForPoints(expected.points, Dpi()));

        const auto style = static_cast<DWORD>(GetWindowLongW(label, GWL_STYLE));
        EXPECT_EQ((style & WS_BORDER) != 0, expected.framedAndCentred);
        // SS_LEFT is zero and cannot be tested as a bit, so the whole type field is compared.
        EXPECT_EQ(style & SS_TYPEMASK,
                  expected.framedAndCentred ? DWORD{SS_CENTER} : DWORD{SS_LEFT});
    }
}

TEST_F(CountdownDialogTest, LabelsAreWhite) {
    dialog_.Create(kLabels, u"5");
    const HWND label = dialog_.Labels()[0];
    const HDC context = GetDC(label);
    // Sends what a static control sends its parent before it paints. The answer is the brush for
    // the label's background, and the stock brush is one shared handle, so it can be compared
    // directly.
    const LRESULT brush =
        SendMessageW(dialog_.Hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                     reinterpret_cast<LPARAM>(label));
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    // The brush does not colour the ground behind the letters; that comes from the context's
    // background colour, which must be white as well.
    EXPECT_EQ(GetBkColor(context), RGB(255, 255, 255));
    ReleaseDC(label, context);
}

TEST_F(CountdownDialogTest, CountAndStackingChange) {
    dialog_.Create(kLabels, u"5");
    dialog_.SetCount(u"4");
    EXPECT_EQ(TextOf(dialog_.Labels()[1]), L"4");
    // Checked before MakeTopmost, so that the change below is known to come from that call.
    EXPECT_EQ(GetWindowLongW(dialog_.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    dialog_.MakeTopmost();
    EXPECT_NE(GetWindowLongW(dialog_.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

// WM_CLOSE would by default destroy the window, and the countdown would be gone before its end.
TEST_F(CountdownDialogTest, CloseFromTheSystemIsRefused) {
    dialog_.Create(kLabels, u"5");
    SendMessageW(dialog_.Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dialog_.Hwnd()));
}

TEST_F(CountdownDialogTest, ModalShowingDisablesTheMainWindowUntilDestroyed) {
    dialog_.Create(kLabels, u"5");
    // Kept apart because Hwnd() is null once the dialog is destroyed, while the old handle is
    // still needed to ask whether the window is gone.
    const HWND window = dialog_.Hwnd();
    WindowTimer timer(main_.Hwnd(), 9);
    // Both start as the opposite of what is expected, so the checks can pass only if the timer's
    // action really ran.
    bool mainEnabledMeanwhile = true;
    bool shownMeanwhile = false;
    // Runs inside RunModal, whose loop still dispatches the main window's timer although that
    // window is disabled. Destroying the dialog from here is what lets RunModal return.
    events_.onTimer = [&] {
        mainEnabledMeanwhile = IsWindowEnabled(main_.Hwnd()) != 0;
        shownMeanwhile = IsWindowVisible(window) != 0;
        timer.SetInterval(0);
        dialog_.Destroy();
    };
    timer.SetInterval(20);

    dialog_.RunModal();

    EXPECT_FALSE(mainEnabledMeanwhile);
    EXPECT_TRUE(shownMeanwhile);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(dialog_.Hwnd(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(main_.Hwnd()));
}

// The quit is waiting before the modal loop starts. The loop must end on it and put it back with
// its code, or the program's own loop would never learn of it. The dialog has not been destroyed
// by then, yet the main window must be enabled again.
TEST_F(CountdownDialogTest, ModalShowingEndsOnQuitAndLeavesTheQuit) {
    dialog_.Create(kLabels, u"5");
    PostQuitMessage(3);
    dialog_.RunModal();
    EXPECT_EQ(test::TakeQuit(), WPARAM{3});
    EXPECT_TRUE(IsWindowEnabled(main_.Hwnd()));
}

// The system refuses a window whose owner is gone: Create says so and leaves nothing.
TEST_F(CountdownDialogTest, CreateReportsAWindowTheSystemRefuses) {
    const HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(gone, nullptr);
    DestroyWindow(gone);
    CountdownDialog refused(GetModuleHandleW(nullptr), gone, laterFunctions_);

    EXPECT_FALSE(refused.Create(kLabels, u"5"));

    EXPECT_EQ(refused.Hwnd(), nullptr);
    EXPECT_EQ(FindWindowW(L"KursomatCountdown", nullptr), nullptr);
}

// Destroy is called before any window exists and again after it is gone; TearDown relies on this
// too, as it destroys the dialog after every test.
TEST_F(CountdownDialogTest, DestroyWithoutAWindowDoesNothing) {
    dialog_.Destroy();
    dialog_.Create(kLabels, u"5");
    dialog_.Destroy();
    dialog_.Destroy();
    EXPECT_EQ(dialog_.Hwnd(), nullptr);
}

}  // namespace
}  // namespace kursomat::windows

#include "shell/tray_icon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record_bytes.h"
#include "recording_tray_shell.h"
#include "scripted_popup_menu.h"

namespace kursomat {
namespace {

using testing::ReadLittleEndian;
using testing::RecordingTrayShell;
using testing::ScriptedPopupMenu;

// The fields of a sent single-byte record with 32-bit handles, read at the table's offsets.
struct SentRecord {
    std::uint64_t cbSize, hWnd, uID, uFlags, uCallbackMessage, hIcon;
    std::uint8_t firstTipByte;
    friend bool operator==(const SentRecord&, const SentRecord&) = default;
};

SentRecord Read(const std::vector<std::uint8_t>& bytes) {
    return {ReadLittleEndian(bytes, 0, 4),
            ReadLittleEndian(bytes, 4, 4),
            ReadLittleEndian(bytes, 8, 4),
            ReadLittleEndian(bytes, 12, 4),
            ReadLittleEndian(bytes, 16, 4),
            ReadLittleEndian(bytes, 20, 4),
            bytes.at(24)};
}

void PrintTo(const SentRecord& r, std::ostream* out) {
    *out << "{cbSize " << r.cbSize << ", hWnd " << r.hWnd << ", uID " << r.uID << ", uFlags "
         << r.uFlags << ", uCallbackMessage " << r.uCallbackMessage << ", hIcon " << r.hIcon
         << ", tip '" << static_cast<char>(r.firstTipByte) << "'}";
}

class TrayIconTest : public ::testing::Test {
protected:
    const std::vector<std::uint8_t>& Sent(std::size_t index) const {
        return shell.notifications.at(index).record;
    }
    std::vector<NotifyMessage> Messages() const {
        std::vector<NotifyMessage> messages;
        for (const auto& notification : shell.notifications) {
            messages.push_back(notification.message);
        }
        return messages;
    }
    void Show(WindowHandle window, IconHandle icon, std::u16string tip) {
        tray.hwnd = window;
        tray.Icon = icon;
        tray.ToolTipText = std::move(tip);
    }

    RecordingTrayShell shell;
    TrayIcon tray{shell, SingleByteCodePage::Windows1251()};
};

TEST_F(TrayIconTest, AddSendsTheWholeRecordInTheSingleByteForm) {
    Show(0x1234, 0x5678, u"Курсомат (Стоп)");
    tray.Add();

    std::vector<std::uint8_t> expected = {88,   0,    0,    0,  // cbSize
                                          0x34, 0x12, 0,    0,  // hWnd
                                          0x34, 0x12, 0,    0,  // uID
                                          7,    0,    0,    0,  // uFlags
                                          0x00, 0x02, 0,    0,  // uCallbackMessage
                                          0x78, 0x56, 0,    0,  // hIcon
                                          0xCA, 0xF3, 0xF0, 0xF1, 0xEE, 0xEC, 0xE0, 0xF2,
                                          0x20, 0x28, 0xD1, 0xF2, 0xEE, 0xEF, 0x29, 0};
    expected.resize(88, 0x20);
    EXPECT_EQ(Messages(), std::vector{NotifyMessage::Add});
    EXPECT_EQ(Sent(0), expected);
    EXPECT_EQ(tray.Record().cbSize, 88u);
}

TEST_F(TrayIconTest, SendsTheFormTheShellReports) {
    shell.form = {8, true};
    Show(0x1234, 0x5678, u"Ж");
    tray.Add();

    const std::vector<std::uint8_t>& sent = Sent(0);
    ASSERT_EQ(sent.size(), 168u);
    EXPECT_EQ(ReadLittleEndian(sent, 0, 4), 168u);
    EXPECT_EQ(ReadLittleEndian(sent, 8, 8), 0x1234u);
    EXPECT_EQ(ReadLittleEndian(sent, 40, 2), u'Ж');
    EXPECT_EQ(tray.Record().cbSize, 168u);
}

TEST_F(TrayIconTest, ModifyChangesPictureTipAndFlagsButNotTheIdentity) {
    Show(0x10, 0x20, u"A");
    tray.Add();
    Show(0x30, 0x40, u"B");
    tray.Modify();

    EXPECT_EQ(Messages(), (std::vector{NotifyMessage::Add, NotifyMessage::Modify}));
    EXPECT_EQ(Read(Sent(0)), (SentRecord{88, 0x10, 0x10, 7, 512, 0x20, 'A'}));
    EXPECT_EQ(Read(Sent(1)), (SentRecord{88, 0x10, 0x10, 6, 512, 0x40, 'B'}));
}

TEST_F(TrayIconTest, DeleteSendsTheKeptRecordUnchanged) {
    Show(0x10, 0x20, u"A");
    tray.Add();
    Show(0x10, 0x40, u"B");
    tray.Modify();
    Show(0x50, 0x60, u"C");
    tray.Delete();

    EXPECT_EQ(Messages(),
              (std::vector{NotifyMessage::Add, NotifyMessage::Modify, NotifyMessage::Delete}));
    EXPECT_EQ(Sent(2), Sent(1));
}

TEST_F(TrayIconTest, ModifyBeforeAnyAddAddressesNoIcon) {
    Show(0x10, 0x20, u"A");
    tray.Modify();
    EXPECT_EQ(Read(Sent(0)), (SentRecord{88, 0, 0, 6, 0, 0x20, 'A'}));
}

TEST_F(TrayIconTest, DeleteOnANewInstanceSendsAnEmptyRecord) {
    Show(0x10, 0x20, u"A");
    tray.Delete();

    std::vector<std::uint8_t> expected(88, 0);
    expected[0] = 88;
    EXPECT_EQ(Messages(), std::vector{NotifyMessage::Delete});
    EXPECT_EQ(Sent(0), expected);
}

TEST_F(TrayIconTest, SecondAddSendsTheSameIdentityAndModifyShowsTheCurrentLook) {
    Show(0x10, 0x20, u"A");
    tray.Add();
    Show(0x10, 0x40, u"B");
    tray.Add();
    tray.Modify();

    EXPECT_EQ(Messages(),
              (std::vector{NotifyMessage::Add, NotifyMessage::Add, NotifyMessage::Modify}));
    EXPECT_EQ(Read(Sent(1)), (SentRecord{88, 0x10, 0x10, 7, 512, 0x40, 'B'}));
    EXPECT_EQ(Read(Sent(2)), (SentRecord{88, 0x10, 0x10, 6, 512, 0x40, 'B'}));
}

TEST_F(TrayIconTest, DeleteAddressesTheIconOfTheLastAddAfterHwndChanged) {
    Show(0x10, 0x20, u"A");
    tray.Add();
    tray.hwnd = 0x99;
    tray.Delete();
    EXPECT_EQ(Read(Sent(1)), (SentRecord{88, 0x10, 0x10, 7, 512, 0x20, 'A'}));
}

struct EventCase {
    float x;
    float y;
    std::vector<std::int16_t> raised;
};

void PrintTo(const EventCase& eventCase, std::ostream* out) {
    *out << "x " << eventCase.x << ", y " << eventCase.y;
}

class CallEventTest : public TrayIconTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(CallEventTest, RaisesTheMouseCodeOnlyWhenYIsZero) {
    std::vector<std::int16_t> raised;
    tray.OnIcon = [&](std::int16_t mouseButton) { raised.push_back(mouseButton); };
    tray.CallEvent(GetParam().x, GetParam().y, 15.0);
    EXPECT_EQ(raised, GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(
    Events, CallEventTest,
    ::testing::Values(EventCase{0x203 * 15, 0, {3}}, EventCase{0x205 * 15, 0, {5}},
                      EventCase{0x200 * 15, 0, {0}}, EventCase{0x203 * 15, 15, {}},
                      EventCase{0x203 * 15, -15, {}}, EventCase{0x203 * 15, 0.5f, {}}));

struct PopupCase {
    std::optional<std::uint32_t> flags;
    std::optional<Point> at;
    std::optional<int> defMenu;
    std::optional<int> choice;
    std::uint32_t flagsShown;
};

void PrintTo(const PopupCase& popup, std::ostream* out) {
    *out << "flags " << (popup.flags ? std::to_string(*popup.flags) : "missing") << ", at "
         << (popup.at ? std::to_string(popup.at->x) + " " + std::to_string(popup.at->y) : "pointer")
         << ", chosen " << (popup.choice ? std::to_string(*popup.choice) : "none");
}

class CallPopupMenuTest : public TrayIconTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(CallPopupMenuTest, BringsTheOwnerForwardShowsTheMenuThenPostsAnEmptyMessage) {
    const PopupCase& popup = GetParam();
    const MenuCaptions captions = {u"Старт", u"-", u"Закрыть"};
    tray.hwnd = 0x42;
    ScriptedPopupMenu menu;
    menu.choice = popup.choice;
    menu.whileOpen = [&] {
        EXPECT_EQ(shell.foregroundWindows, std::vector<WindowHandle>{0x42});
        EXPECT_TRUE(shell.nullMessages.empty());
    };

    const std::optional<int> chosen =
        tray.CallPopupMenu(menu, captions, popup.flags, popup.at, popup.defMenu);

    EXPECT_EQ(chosen, popup.choice);
    EXPECT_EQ(menu.calls, std::vector<testing::PopupMenuCall>(
                              {{captions, popup.flagsShown, popup.at, popup.defMenu}}));
    EXPECT_EQ(shell.foregroundWindows, std::vector<WindowHandle>{0x42});
    EXPECT_EQ(shell.nullMessages, std::vector<WindowHandle>{0x42});
    EXPECT_TRUE(shell.notifications.empty());
}

INSTANTIATE_TEST_SUITE_P(Arguments, CallPopupMenuTest,
                         ::testing::Values(PopupCase{kMenuRightButton, std::nullopt, 0, 2,
                                                     kMenuRightButton},
                                           PopupCase{std::nullopt, Point{10, -20}, std::nullopt,
                                                     std::nullopt, kMenuDefaultFlags},
                                           PopupCase{kMenuRightButton, std::nullopt, 0,
                                                     std::nullopt, kMenuRightButton}));

}  // namespace
}  // namespace kursomat

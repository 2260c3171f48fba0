/*
 * Checks which notifications a TrayIcon sends as its owner, picture and tip change. Tests set
 * those fields, call Add, Modify or Delete, and compare the records kept by FakeTrayShell. Add
 * builds the record from the current fields, Modify renews picture, tip and field mask in the kept
 * record, and Delete sends the kept record as it is. The icon is thus addressed by the owner at
 * the last Add, whatever the field holds now. Further tests cover the order of steps around the
 * pop-up menu and the filling of the tip field.
 */
#include "shell/tray_icon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "fake_popup_menu.h"
#include "fake_tray_shell.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;

// The system's numbers: NIF_MESSAGE | NIF_ICON | NIF_TIP, NIF_ICON | NIF_TIP. The callback
// message itself is the Windows layer's (its record layout test).
constexpr std::uint32_t kAddFields = 7;
// Leaves out the callback message, whose bit is 1, so 7 becomes 4 + 2 = 6.
constexpr std::uint32_t kModifyFields = 6;

// Builds the expected record. Its second value is the owner handle cut to 32 bits, so owner 0x10
// also gives 0x10 there, and the two change together.
IconRecord Record(WindowHandle owner, std::uint32_t fields, IconHandle picture,
                  std::u16string_view tip) {
    return {owner, static_cast<std::uint32_t>(owner), fields, picture, TipField(tip)};
}

class TrayIconTest : public ::testing::Test {
protected:
    // Only assigns the fields; the shell hears of them with the next notification.
    void Show(WindowHandle owner, IconHandle picture, std::u16string tip) {
        tray.owner = owner;
        tray.picture = picture;
        tray.tip = std::move(tip);
    }

    FakeTrayShell shell;
    TrayIcon tray{shell};
};

TEST_F(TrayIconTest, AddSendsTheWholeRecord) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    EXPECT_TRUE(tray.Add());
    EXPECT_THAT(
        shell.notifications,
        ElementsAre(TrayNotification{
            NotifyMessage::Add, Record(WindowHandle{0x10}, kAddFields, IconHandle{0x20}, u"A")}));
}

TEST_F(TrayIconTest, ModifyChangesPictureTipAndFieldsButNotTheIdentity) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    tray.Add();
    // The owner changes as well, so that finding 0x10 in the record below proves Modify ignores
    // the new one.
    Show(WindowHandle{0x30}, IconHandle{0x40}, u"B");
    tray.Modify();

    EXPECT_EQ(shell.notifications.at(1),
              (TrayNotification{NotifyMessage::Modify, Record(WindowHandle{0x10}, kModifyFields,
                                                              IconHandle{0x40}, u"B")}));
}

TEST_F(TrayIconTest, DeleteSendsTheKeptRecordUnchanged) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    tray.Add();
    Show(WindowHandle{0x10}, IconHandle{0x40}, u"B");
    tray.Modify();
    // None of these values may reach the shell: Delete must repeat the record Modify sent, with
    // picture 0x40, tip B and mask 6.
    Show(WindowHandle{0x50}, IconHandle{0x60}, u"C");
    tray.Delete();

    ASSERT_EQ(shell.notifications.size(), 3u);
    EXPECT_EQ(shell.notifications[2].message, NotifyMessage::Delete);
    EXPECT_EQ(shell.notifications[2].record, shell.notifications[1].record);
}

TEST_F(TrayIconTest, ModifyBeforeAnyAddAddressesNoIcon) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    tray.Modify();
    // The kept record is still empty, so owner and id are 0; the current owner 0x10 is not used,
    // but picture and tip are.
    EXPECT_EQ(shell.notifications.at(0).record,
              Record(WindowHandle{}, kModifyFields, IconHandle{0x20}, u"A"));
}

TEST_F(TrayIconTest, SecondAddSendsTheSameIdentityAndModifyTheCurrentPictureAndTip) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    tray.Add();
    // Same owner, new picture and tip: the second Add must repeat the identity yet not resend the
    // first Add's content.
    Show(WindowHandle{0x10}, IconHandle{0x40}, u"B");
    tray.Add();
    tray.Modify();

    ASSERT_EQ(shell.notifications.size(), 3u);
    EXPECT_EQ(shell.notifications[1].record,
              Record(WindowHandle{0x10}, kAddFields, IconHandle{0x40}, u"B"));
    // Only the mask differs from the record before it, 6 instead of 7.
    EXPECT_EQ(shell.notifications[2].record,
              Record(WindowHandle{0x10}, kModifyFields, IconHandle{0x40}, u"B"));
}

TEST_F(TrayIconTest, DeleteAddressesTheIconOfTheLastAddAfterTheOwnerChanged) {
    Show(WindowHandle{0x10}, IconHandle{0x20}, u"A");
    tray.Add();
    tray.owner = WindowHandle{0x99};
    tray.Delete();
    // The record still carries mask 7, since no Modify came between Add and Delete.
    EXPECT_EQ(shell.notifications.at(1).record,
              Record(WindowHandle{0x10}, kAddFields, IconHandle{0x20}, u"A"));
}

TEST_F(TrayIconTest, EachCallSaysWhetherTheShellTookIt) {
    // Makes the fake refuse, so each method has to hand back the shell's answer and not a fixed
    // true.
    shell.ready = false;
    EXPECT_FALSE(tray.Add());
    EXPECT_FALSE(tray.Modify());
    EXPECT_FALSE(tray.Delete());
}

TEST_F(TrayIconTest, ShowMenuBringsTheOwnerForwardShowsTheMenuThenPostsAnEmptyMessage) {
    const MenuEntries items = {MenuEntry::Choice(u"Старт"), MenuEntry::Separator(),
                               MenuEntry::Choice(u"Закрыть")};
    tray.owner = WindowHandle{0x42};
    FakePopupMenu menu;
    menu.choice = 2;
    // Runs while the menu is open and so pins the order: the owner is already in front, and the
    // empty message is not yet posted. Windows needs the owner in front for the menu to close when
    // the user clicks elsewhere.
    menu.whileOpen = [&] {
        EXPECT_THAT(shell.foregroundWindows, ElementsAre(WindowHandle{0x42}));
        EXPECT_TRUE(shell.nullMessages.empty());
    };

    // The result is the menu's choice handed through. The last two arguments are the flags and the
    // default item, as the recorded call below shows.
    EXPECT_EQ(tray.ShowMenu(menu, items, 2, 0), 2);

    // At the pointer (no place given), item 0 drawn as the default.
    EXPECT_THAT(menu.calls, ElementsAre(PopupMenuCall{items, 2, std::nullopt, 0}));
    EXPECT_THAT(shell.nullMessages, ElementsAre(WindowHandle{0x42}));
    // Opening the menu leaves the icon alone, so no add, modify or delete may be sent.
    EXPECT_TRUE(shell.notifications.empty());
}

// ---- the tip rule ------------------------------------------------------------------------------

struct TipCase {
    const char* name;
    std::size_t length;
    std::size_t kept;  // how many characters of the text the field holds
};

class TipFieldTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TipFieldTest, HoldsAtMost63CharactersThenNulThenSpaces) {
    std::u16string text;
    for (std::size_t i = 0; i < GetParam().length; ++i) {
        text += static_cast<char16_t>(u'A' + i % 26);
    }

    const std::array<char16_t, kTipCharacters> field = TipField(text);

    std::u16string expected = text.substr(0, GetParam().kept);
    // Appends the NUL as a single character; the resize then adds spaces after it, up to the
    // field's full length.
    expected += u'\0';
    expected.resize(kTipCharacters, u' ');
    EXPECT_EQ(std::u16string(field.begin(), field.end()), expected);
}

// The cases sit on both sides of the limit: 63 characters are kept whole, 64 are cut to 63 so that
// the NUL still fits.
INSTANTIATE_TEST_SUITE_P(Lengths, TipFieldTest,
                         ::testing::Values(TipCase{"Empty", 0, 0}, TipCase{"Ten", 10, 10},
                                           TipCase{"SixtyTwo", 62, 62},
                                           TipCase{"SixtyThree", 63, 63},
                                           TipCase{"SixtyFour", 64, 63},
                                           TipCase{"Hundred", 100, 63}),
                         CaseName());

TEST(TipFieldTest, KeepsEveryCharacterAsItIs) {
    const std::array<char16_t, kTipCharacters> field = TipField(u"Ж☺");
    // The length 3 is given because a string built from the pointer alone would end at the NUL and
    // hold only two characters.
    EXPECT_EQ(std::u16string(field.begin(), field.begin() + 3), std::u16string(u"Ж☺\0", 3));
}

}  // namespace
}  // namespace kursomat::test

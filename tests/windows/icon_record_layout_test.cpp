// The record the tray icon fills reaches the shell as the real first-version NOTIFYICONDATAW.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/tray_icon.h"
#include "windows/main_window_events.h"
#include "windows/notify_icon_shell.h"

namespace kursomat::windows {
namespace {

TEST(IconRecordLayout, BecomesTheFirstVersionUnicodeRecord) {
    IconRecord record;
    record.owner = WindowHandle{0x0123456789ABCDEFu};
    record.id = 0x89ABCDEFu;
    record.fields = kIconSetsMessage | kIconSetsPicture | kIconSetsTip;
    record.picture = IconHandle{0x1122334455667788u};
    record.tip = TipField(u"Курсомат (Работает)");

    const NOTIFYICONDATAW data = ToNotifyIconData(record);

    EXPECT_EQ(data.cbSize, NOTIFYICONDATAW_V1_SIZE);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data.hWnd),
              static_cast<std::uint64_t>(record.owner));
    EXPECT_EQ(data.uID, record.id);
    EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(data.uCallbackMessage, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data.hIcon),
              static_cast<std::uint64_t>(record.picture));
    EXPECT_EQ(std::wstring(data.szTip), L"Курсомат (Работает)");
    EXPECT_EQ(data.szTip[63], L' ');  // the tip rule's padding reaches the field's end
}

}  // namespace
}  // namespace kursomat::windows

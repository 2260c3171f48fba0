// The bytes the tray icon lays out are read by the shell as a NOTIFYICONDATAW: each field must
// land where the real record has it.

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/notify_icon_shell.h"
#include "shell/tray_icon.h"

namespace kursomat::win32 {
namespace {

TEST(IconRecordLayout, ShellFormMatchesTheRealFirstVersionRecord) {
    const NotifyIconShell shell;
    IconData record;
    record.hWnd = 0x0123456789ABCDEFu;
    record.uID = 0x89ABCDEFu;
    record.uFlags = kNifMessage | kNifIcon | kNifTip;
    record.uCallbackMessage = kTrayCallbackMessage;
    record.hIcon = 0x1122334455667788u;
    record.szTip = TipField(u"Курсомат (Работает)");

    const std::vector<std::uint8_t> bytes =
        LayOutIconData(record, shell.Form(), SingleByteCodePage::Windows1251());

    ASSERT_EQ(bytes.size(), NOTIFYICONDATAW_V1_SIZE);
    NOTIFYICONDATAW data{};
    std::memcpy(&data, bytes.data(), bytes.size());
    EXPECT_EQ(data.cbSize, NOTIFYICONDATAW_V1_SIZE);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data.hWnd), record.hWnd);
    EXPECT_EQ(data.uID, record.uID);
    EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    EXPECT_EQ(data.uCallbackMessage, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(data.hIcon), record.hIcon);
    EXPECT_EQ(std::wstring(data.szTip), L"Курсомат (Работает)");
    EXPECT_EQ(data.szTip[63], L' ');  // the tip rule's padding reaches the field's end
}

}  // namespace
}  // namespace kursomat::win32

#include "shell/tray_icon.h"

#include <algorithm>

namespace kursomat {

std::array<char16_t, kTipCharacters> TipField(std::u16string_view tip) {
    std::array<char16_t, kTipCharacters> field;
    field.fill(u' ');
    const std::size_t kept = std::min(tip.size(), kTipCharacters - 1);
    std::copy_n(tip.begin(), kept, field.begin());
    field[kept] = u'\0';
    return field;
}

bool TrayIcon::Add() {
    record_.owner = owner;
    record_.id = static_cast<std::uint32_t>(owner);
    record_.fields = kIconSetsMessage | kIconSetsPicture | kIconSetsTip;
    record_.picture = picture;
    record_.tip = TipField(tip);
    return shell_.NotifyIcon(NotifyMessage::Add, record_);
}

bool TrayIcon::Modify() {
    record_.fields = kIconSetsPicture | kIconSetsTip;
    record_.picture = picture;
    record_.tip = TipField(tip);
    return shell_.NotifyIcon(NotifyMessage::Modify, record_);
}

bool TrayIcon::Delete() {
    return shell_.NotifyIcon(NotifyMessage::Delete, record_);
}

std::optional<int> TrayIcon::ShowMenu(PopupMenuHost& host, const MenuEntries& items,
                                      std::uint32_t flags, int defaultItem) {
    // Neither failure is worth telling the user: without the first the menu may not close on a
    // click elsewhere, without the second it may need a second click to close.
    static_cast<void>(shell_.SetForegroundWindow(owner));
    const std::optional<int> chosen = host.PopupMenu(items, flags, std::nullopt, defaultItem);
    static_cast<void>(shell_.PostNullMessage(owner));
    return chosen;
}

}  // namespace kursomat

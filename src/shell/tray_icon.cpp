#include "shell/tray_icon.h"

#include <algorithm>

#include "shell/tray_notification.h"

namespace kursomat {
namespace {

constexpr std::size_t kTipTextCharacters = kTipCharacters - 1;
constexpr char kUnrepresentable = '?';

// Where the first-version record's fields sit: each handle aligned to its own width, the whole
// record padded to the handle width, as the platform's C compiler lays it out.
struct IconDataOffsets {
    std::size_t hWnd;
    std::size_t uID;
    std::size_t uFlags;
    std::size_t uCallbackMessage;
    std::size_t hIcon;
    std::size_t szTip;
    std::size_t size;
};

std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

IconDataOffsets OffsetsFor(RecordForm form) {
    const auto handleBytes = static_cast<std::size_t>(form.handleBytes);
    const std::size_t tipBytes = kTipCharacters * (form.unicode ? 2 : 1);
    IconDataOffsets offsets{};
    offsets.hWnd = AlignUp(4, handleBytes);
    offsets.uID = offsets.hWnd + handleBytes;
    offsets.uFlags = offsets.uID + 4;
    offsets.uCallbackMessage = offsets.uFlags + 4;
    offsets.hIcon = AlignUp(offsets.uCallbackMessage + 4, handleBytes);
    offsets.szTip = offsets.hIcon + handleBytes;
    offsets.size = AlignUp(offsets.szTip + tipBytes, handleBytes);
    return offsets;
}

// Little-endian; a value wider than `width` bytes keeps its low bytes.
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint64_t value,
         std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void PutTip(std::vector<std::uint8_t>& bytes, std::size_t offset,
            const std::array<char16_t, kTipCharacters>& tip, bool unicode,
            const SingleByteCodePage& codePage) {
    const std::u16string_view text(tip.data(), tip.size());
    if (unicode) {
        for (std::size_t i = 0; i < text.size(); ++i) Put(bytes, offset + 2 * i, text[i], 2);
        return;
    }
    const std::string encoded = codePage.Encode(text, kUnrepresentable);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

std::array<char16_t, kTipCharacters> TipField(std::u16string_view toolTipText) {
    std::array<char16_t, kTipCharacters> field;
    field.fill(u' ');
    const std::size_t kept = std::min(toolTipText.size(), kTipTextCharacters);
    std::copy_n(toolTipText.begin(), kept, field.begin());
    field[kept] = u'\0';
    return field;
}

std::vector<std::uint8_t> LayOutIconData(const IconData& record, RecordForm form,
                                         const SingleByteCodePage& codePage) {
    const IconDataOffsets offsets = OffsetsFor(form);
    const auto handleBytes = static_cast<std::size_t>(form.handleBytes);
    std::vector<std::uint8_t> bytes(offsets.size, 0);
    Put(bytes, 0, offsets.size, 4);
    Put(bytes, offsets.hWnd, record.hWnd, handleBytes);
    Put(bytes, offsets.uID, record.uID, 4);
    Put(bytes, offsets.uFlags, record.uFlags, 4);
    Put(bytes, offsets.uCallbackMessage, record.uCallbackMessage, 4);
    Put(bytes, offsets.hIcon, record.hIcon, handleBytes);
    PutTip(bytes, offsets.szTip, record.szTip, form.unicode, codePage);
    return bytes;
}

bool TrayIcon::Add() {
    record_.uID = static_cast<std::uint32_t>(hwnd);
    record_.hWnd = hwnd;
    record_.hIcon = Icon;
    record_.szTip = TipField(ToolTipText);
    record_.uFlags = kNifMessage | kNifIcon | kNifTip;
    record_.uCallbackMessage = kTrayCallbackMessage;
    return Send(NotifyMessage::Add);
}

bool TrayIcon::Modify() {
    record_.hIcon = Icon;
    record_.szTip = TipField(ToolTipText);
    record_.uFlags = kNifIcon | kNifTip;
    return Send(NotifyMessage::Modify);
}

bool TrayIcon::Delete() {
    return Send(NotifyMessage::Delete);
}

void TrayIcon::CallEvent(float x, float y, double twipsPerPixel) {
    if (y != 0.0f) return;
    const std::int16_t mouseButton = MouseCodeFromTwips(x, twipsPerPixel);
    if (OnIcon) OnIcon(mouseButton);
}

std::optional<int> TrayIcon::CallPopupMenu(PopupMenuHost& window, const MenuCaptions& popMenu,
                                           std::optional<std::uint32_t> flags,
                                           std::optional<Point> at, std::optional<int> defMenu) {
    shell_.SetForegroundWindow(hwnd);
    const std::optional<int> chosen =
        window.PopupMenu(popMenu, flags.value_or(kMenuDefaultFlags), at, defMenu);
    shell_.PostNullMessage(hwnd);
    return chosen;
}

bool TrayIcon::Send(NotifyMessage message) {
    const RecordForm form = shell_.Form();
    record_.cbSize = static_cast<std::uint32_t>(OffsetsFor(form).size);
    const std::vector<std::uint8_t> bytes = LayOutIconData(record_, form, codePage_);
    return shell_.NotifyIcon(message, bytes);
}

}  // namespace kursomat

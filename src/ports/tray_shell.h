#pragma once
// The notification area, as the tray icon reaches it.

#include <array>
#include <cstddef>
#include <cstdint>

#include "ports/handles.h"

namespace kursomat {

// The system's numbers, copied so that the tray icon's logic builds anywhere; the Windows layer
// holds each copy to the system's own at compile time.

// NIM_ADD, NIM_MODIFY, NIM_DELETE.
enum class NotifyMessage : std::uint32_t { Add = 0, Modify = 1, Delete = 2 };

// Which fields of the record a call sets (NIF_MESSAGE, NIF_ICON, NIF_TIP).
inline constexpr std::uint32_t kIconSetsMessage = 1;
inline constexpr std::uint32_t kIconSetsPicture = 2;
inline constexpr std::uint32_t kIconSetsTip = 4;
// The first-version record's tip field.
inline constexpr std::size_t kTipCharacters = 64;

// The fields of the first-version notify-icon record, as the program fills them; the callback
// message is the Windows layer's own, which both sends and receives it.
struct IconRecord {
    WindowHandle owner{};
    std::uint32_t id = 0;
    std::uint32_t fields = 0;
    IconHandle picture{};
    std::array<char16_t, kTipCharacters> tip{};
    friend bool operator==(const IconRecord&, const IconRecord&) = default;
};

class TrayShell {
public:
    virtual ~TrayShell() = default;
    // True when the shell took the call. An add is refused while the shell is not ready or the
    // icon is already there, a modify or delete while the icon is not there.
    virtual bool NotifyIcon(NotifyMessage message, const IconRecord& record) = 0;
    // Each returns whether the system did it.
    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    // Queues an empty message for `window`, so that a menu opened for the tray closes properly.
    virtual bool PostNullMessage(WindowHandle window) = 0;
};

}  // namespace kursomat

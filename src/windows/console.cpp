#include "ports/console.h"

#include <io.h>
#include <windows.h>

#include <algorithm>

namespace kursomat {
namespace {

// A console's characters through WriteConsoleW: right in any console code page, where bytes
// would be read in the console's code page (866 on a Russian Windows).
class WindowsConsole final : public Console {
public:
    explicit WindowsConsole(HANDLE console) : console_(console) {}

    bool Write(std::u16string_view text) override {
        while (!text.empty()) {
            std::size_t piece = std::min(text.size(), kPieceUnits);
            // A surrogate pair stays whole.
            if (piece < text.size() && IS_HIGH_SURROGATE(text[piece - 1])) --piece;
            DWORD written = 0;
            if (!WriteConsoleW(console_, text.data(), static_cast<DWORD>(piece), &written,
                               nullptr) ||
                written == 0) {
                return false;
            }
            text.remove_prefix(std::min<std::size_t>(written, text.size()));
        }
        return true;
    }

private:
    // Windows 7's console takes less than 64 KB a call.
    static constexpr std::size_t kPieceUnits = 8 * 1024;

    HANDLE console_;  // the stream's own handle: it stays open as long as the stream
};

}  // namespace

std::unique_ptr<Console> ConsoleBehind(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // Only a console's handle has a console mode; a file's or a pipe's has none.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
    return std::make_unique<WindowsConsole>(handle);
}

}  // namespace kursomat

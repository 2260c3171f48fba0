/*
 * Reads integrity levels from process tokens, for this program and for the process behind a
 * window. Both readers open a token with OpenToken and take the level with TokenLevel, and the
 * handles close by themselves on every return. The program's reader falls back to defaults, while
 * the window's reader reports why it has no level.
 */
#include "windows/process_integrity.h"

#include <optional>
#include <vector>

#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

// Empty on failure, with the thread's last error left for the caller to pass to Unread.
UniqueKernelHandle OpenToken(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return nullptr;
    return UniqueKernelHandle(token);
}

// The last sub-authority of the token's mandatory label.
std::optional<IntegrityLevel> TokenLevel(HANDLE token) {
    DWORD size = 0;
    // Called without a buffer, this fails by design and only reports the size needed.
    GetTokenInformation(token, TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
    // Allocated by new, so aligned for the label it receives.
    std::vector<unsigned char> buffer(size);
    if (!GetTokenInformation(token, TokenIntegrityLevel, buffer.data(), size, &size)) {
        return std::nullopt;
    }
    const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
    const UCHAR count = *GetSidSubAuthorityCount(sid);
    if (count == 0) return std::nullopt;
    // For the SID S-1-16-12288 the count is 1, so index 0 yields 12288, the high level.
    return *GetSidSubAuthority(sid, count - 1);
}

bool TokenElevated(HANDLE token) {
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) &&
           elevation.TokenIsElevated != 0;
}

WindowIntegrity Unread(DWORD error) {
    return {error == ERROR_ACCESS_DENIED ? WindowIntegrity::Reading::AccessDenied
                                         : WindowIntegrity::Reading::Failed};
}

}  // namespace

ProgramIntegrity ReadProgramIntegrity() {
    ProgramIntegrity program{false, SECURITY_MANDATORY_MEDIUM_RID};
    const UniqueKernelHandle token = OpenToken(GetCurrentProcess());
    if (!token) return program;
    program.elevated = TokenElevated(token.get());
    if (const std::optional<IntegrityLevel> level = TokenLevel(token.get())) program.level = *level;
    return program;
}

WindowIntegrity ReadWindowIntegrity(HWND window) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(window, &processId) == 0) return {};
    // The limited right is enough to open the token, and is granted for many processes that refuse
    // full query access.
    const UniqueKernelHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    // The error must be read before another system call can replace it.
    if (!process) return Unread(GetLastError());
    const UniqueKernelHandle token = OpenToken(process.get());
    if (!token) return Unread(GetLastError());
    const std::optional<IntegrityLevel> level = TokenLevel(token.get());
    if (!level) return {};
    return {WindowIntegrity::Reading::Read, *level};
}

}  // namespace kursomat::windows

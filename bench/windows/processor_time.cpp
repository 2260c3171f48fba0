#include "processor_time.h"

#include <windows.h>

#include <string>

#include "windows/scoped_handles.h"

namespace kursomat::bench {
namespace {

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    const windows::UniqueKernelHandle file = windows::OwnFileHandle(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr));
    if (!file) return std::nullopt;
    // Files under /proc report no size: read until the end.
    std::string text;
    char buffer[256];
    DWORD read = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
        text.append(buffer, read);
    }
    return text;
}

// The sum over the tasks (threads) of `process` (a folder such as Z:\proc\1234) of the first
// field of their schedstat: nanoseconds spent on a processor.
std::optional<double> TaskSeconds(const std::wstring& process) {
    const std::wstring tasks = process + L"\\task\\";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((tasks + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    double nanoseconds = 0;
    bool any = false;
    do {
        if (found.cFileName[0] == L'.') continue;
        if (const auto stat = ReadWholeFile(tasks + found.cFileName + L"\\schedstat")) {
            nanoseconds += std::stod(*stat);
            any = true;
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    if (!any) return std::nullopt;
    return nanoseconds * 1e-9;
}

double Seconds(const FILETIME& time) {
    const auto ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<double>(ticks) * 1e-7;  // 100 ns ticks
}

}  // namespace

double ProgramProcessorSeconds() {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return Seconds(kernel) + Seconds(user);
}

std::optional<double> LinuxProcessorSeconds(std::uint32_t pid) {
    return TaskSeconds(L"Z:\\proc\\" + std::to_wstring(pid));
}

}  // namespace kursomat::bench

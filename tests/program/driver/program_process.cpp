/*
 * Starts the program and keeps its process handle, through which the other methods poll, wait for
 * and end it. The destructor terminates a process that still runs and then waits for it to be
 * gone.
 */
#include "program_process.h"

#include <stdexcept>
#include <string>

namespace kursomat::e2e {

ProgramProcess::ProgramProcess(const std::filesystem::path& program) {
    // Quoted so that a path with spaces stays one argument, and not const because CreateProcessW
    // may write to this buffer.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    const std::wstring workingFolder = program.parent_path().parent_path().wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &started)) {
        throw std::runtime_error("cannot start the program, error " +
                                 std::to_string(GetLastError()));
    }
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;
}

ProgramProcess::~ProgramProcess() {
    if (IsRunning()) {
        Terminate();
        // TerminateProcess returns before the process has ended, and until then its executable
        // file cannot be deleted.
        WaitForExit(std::chrono::seconds(10));
    }
}

bool ProgramProcess::IsRunning() const {
    // A wait of zero returns at once, with WAIT_TIMEOUT while the process has not ended.
    return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> ProgramProcess::WaitForExit(std::chrono::milliseconds timeout) const {
    if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process_.get(), &exitCode);
    return exitCode;
}

void ProgramProcess::Terminate() const {
    TerminateProcess(process_.get(), 1);
}

}  // namespace kursomat::e2e

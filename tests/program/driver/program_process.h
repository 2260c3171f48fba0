#pragma once
// One process of the program under test, started from its folder and ended with the object.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "windows/scoped_handles.h"

namespace kursomat::e2e {

class ProgramProcess {
public:
    // Starts `program`; the working folder is another one, so that the program must find its
    // files beside itself.
    explicit ProgramProcess(const std::filesystem::path& program);
    // Ends the process if it still runs.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    DWORD Id() const { return id_; }
    bool IsRunning() const;
    // The exit code once the process has ended, or nothing after `timeout`.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;
    void Terminate() const;

private:
    windows::UniqueKernelHandle process_;
    DWORD id_ = 0;
};

}  // namespace kursomat::e2e

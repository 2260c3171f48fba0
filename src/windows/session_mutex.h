#pragma once

#include <string_view>

#include "ports/single_instance.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {

inline constexpr std::wstring_view kProgramMutexName =
    L"Local\\Kursomat.SingleInstance.7f3c2a9e-5b14-4d8e-9a61-0c2f8e4b7d53";

// A named mutex in the user's session: the first copy creates it and holds it until it ends.
class SessionMutex final : public SingleInstance {
public:
    explicit SessionMutex(std::wstring_view name = kProgramMutexName);
    bool AnotherCopyRunning() override { return anotherCopy_; }

private:
    UniqueKernelHandle mutex_;
    bool anotherCopy_ = false;
};

}  // namespace kursomat::windows

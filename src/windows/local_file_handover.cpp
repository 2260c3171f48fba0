#include "windows/local_file_handover.h"

#include <windows.h>

#include <algorithm>

#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

class LockFileTurn final : public FolderTurn {
public:
    explicit LockFileTurn(UniqueKernelHandle file) : file_(std::move(file)) {}

private:
    UniqueKernelHandle file_;  // deleted by the system as it closes
};

}  // namespace

Handover HandoverAfterMoveError(std::uint32_t error) {
    switch (error) {
        // The program's read of data.xml: a file open in another process cannot be replaced.
        case ERROR_SHARING_VIOLATION:
        case ERROR_ACCESS_DENIED:
        case ERROR_LOCK_VIOLATION:
            return Handover::Held;
        default:
            return Handover::Refused;
    }
}

TurnTaking LocalFileHandover::TakeTurn(const std::filesystem::path& lock,
                                       std::unique_ptr<FolderTurn>& turn) {
    UniqueKernelHandle file = OwnFileHandle(
        CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (file) {
        turn = std::make_unique<LockFileTurn>(std::move(file));
        return TurnTaking::Taken;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION) return TurnTaking::HeldByAnother;
    // A lock file whose holder just closed it is denied to everyone until it is gone.
    if (error == ERROR_ACCESS_DENIED &&
        GetFileAttributesW(lock.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return TurnTaking::HeldByAnother;
    }
    return TurnTaking::Refused;
}

bool LocalFileHandover::WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) {
    const UniqueKernelHandle file = OwnFileHandle(CreateFileW(
        path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data(), piece, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

Handover LocalFileHandover::MoveOver(const std::filesystem::path& own,
                                     const std::filesystem::path& target) {
    // Not ReplaceFileW: its errors 1176 and 1177 can leave no data.xml, which the program would
    // then create empty. Written through, so that the new name is on the disk once it returns.
    if (MoveFileExW(own.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return Handover::Moved;
    }
    return HandoverAfterMoveError(GetLastError());
}

void LocalFileHandover::RemoveOwnFile(const std::filesystem::path& path) {
    DeleteFileW(path.c_str());
}

bool LocalFileHandover::PathFits(const std::filesystem::path& path) {
    return path.native().size() < MAX_PATH;
}

}  // namespace kursomat::windows

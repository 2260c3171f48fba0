#include "linux/posix_file_handover.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kursomat {
namespace {

class LockFileTurn final : public FolderTurn {
public:
    LockFileTurn(std::filesystem::path path, int descriptor)
        : path_(std::move(path)), descriptor_(descriptor) {}
    LockFileTurn(const LockFileTurn&) = delete;
    LockFileTurn& operator=(const LockFileTurn&) = delete;
    // Removed while still locked, so that a writer waiting on this file finds it gone and opens
    // the next one.
    ~LockFileTurn() override {
        ::unlink(path_.c_str());
        ::close(descriptor_);
    }

private:
    std::filesystem::path path_;
    int descriptor_;
};

// Whether the open file is still the one that stands at `path`, and not one its holder removed.
bool StillStandsAt(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    if (::fstat(descriptor, &opened) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

TurnTaking PosixFileHandover::TakeTurn(const std::filesystem::path& lock,
                                       std::unique_ptr<FolderTurn>& turn) {
    const int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return TurnTaking::Refused;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        return error == EWOULDBLOCK ? TurnTaking::HeldByAnother : TurnTaking::Refused;
    }
    if (!StillStandsAt(descriptor, lock)) {
        // Its holder let go and removed it between our open and our lock.
        ::close(descriptor);
        return TurnTaking::HeldByAnother;
    }
    turn = std::make_unique<LockFileTurn>(lock, descriptor);
    return TurnTaking::Taken;
}

bool PosixFileHandover::WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return (std::fclose(file) == 0) && written;
}

Handover PosixFileHandover::MoveOver(const std::filesystem::path& own,
                                     const std::filesystem::path& target) {
    // A rename never waits for readers here: an open file keeps its old bytes.
    return std::rename(own.c_str(), target.c_str()) == 0 ? Handover::Moved : Handover::Refused;
}

void PosixFileHandover::RemoveOwnFile(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

bool PosixFileHandover::PathFits(const std::filesystem::path& path) {
    return path.native().size() < PATH_MAX;
}

std::unique_ptr<FileHandover> MakeLocalFileHandover() {
    return std::make_unique<PosixFileHandover>();
}

}  // namespace kursomat

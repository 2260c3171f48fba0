#pragma once
// A writer's files on a POSIX system: the turn is an flock on a lock file, removed by its holder;
// a file of ours moved over another by rename.

#include "ports/file_handover.h"

namespace kursomat {

class PosixFileHandover final : public FileHandover {
public:
    TurnTaking TakeTurn(const std::filesystem::path& lock,
                        std::unique_ptr<FolderTurn>& turn) override;
    bool WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) override;
    Handover MoveOver(const std::filesystem::path& own,
                      const std::filesystem::path& target) override;
    void RemoveOwnFile(const std::filesystem::path& path) override;
    bool PathFits(const std::filesystem::path& path) override;
};

}  // namespace kursomat

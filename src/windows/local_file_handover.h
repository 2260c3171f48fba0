#pragma once
// A writer's files on Windows: the turn is a lock file opened without sharing and deleted when
// closed, so that a process that dies lets go of it; our pack moved over data.xml with
// MoveFileExW, tried again while a reader has the file open.

#include <cstdint>

#include "ports/file_handover.h"

namespace kursomat::windows {

// What a refused MoveFileExW says by its error: a reader holds the target just now, or the system
// refuses for good.
Handover HandoverAfterMoveError(std::uint32_t error);

class LocalFileHandover final : public FileHandover {
public:
    TurnTaking TakeTurn(const std::filesystem::path& lock,
                        std::unique_ptr<FolderTurn>& turn) override;
    bool WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) override;
    Handover MoveOver(const std::filesystem::path& own,
                      const std::filesystem::path& target) override;
    void RemoveOwnFile(const std::filesystem::path& path) override;
    // The whole path within MAX_PATH, which the program's own files keep to.
    bool PathFits(const std::filesystem::path& path) override;
};

}  // namespace kursomat::windows

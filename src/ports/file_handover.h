#pragma once
// A writer's own files in another program's folder: a turn that one writer at a time holds, and a
// file of the writer's moved over the one the program reads, whole. Each system's folder
// implements it for kursomat-check's send.

#include <filesystem>
#include <memory>
#include <string_view>

namespace kursomat {

// Held until destroyed; a process that ends without letting go loses its turn with it.
class FolderTurn {
public:
    virtual ~FolderTurn() = default;
};

enum class TurnTaking { Taken, HeldByAnother, Refused };
enum class Handover {
    Moved,
    Held,     // the target is open in another program just now: a later try may go through
    Refused,  // the system refuses it for good (the folder, the files' rights)
};

class FileHandover {
public:
    virtual ~FileHandover() = default;
    // The turn of the folder whose lock file is `lock`; `turn` is set when Taken.
    virtual TurnTaking TakeTurn(const std::filesystem::path& lock,
                                std::unique_ptr<FolderTurn>& turn) = 0;
    // Creates `path` anew, or empties a file of ours left there, and writes `bytes` into it.
    virtual bool WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) = 0;
    // `own` moved over `target` in one step: a reader finds the old bytes or the new ones.
    virtual Handover MoveOver(const std::filesystem::path& own,
                              const std::filesystem::path& target) = 0;
    virtual void RemoveOwnFile(const std::filesystem::path& path) = 0;
    // Whether the system takes a path this long for a file.
    virtual bool PathFits(const std::filesystem::path& path) = 0;
};

std::unique_ptr<FileHandover> MakeLocalFileHandover();

}  // namespace kursomat

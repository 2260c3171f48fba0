#pragma once
// A writer's own files kept in a FakeFiles: the folder's turn, a file written and moved over
// another, with the refusals a test scripts.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "fake_files.h"
#include "ports/file_handover.h"

namespace kursomat::test {

class FakeFileHandover final : public FileHandover {
public:
    explicit FakeFileHandover(FakeFiles& files) : files_(files) {}

    TurnTaking TakeTurn(const std::filesystem::path& lock,
                        std::unique_ptr<FolderTurn>& turn) override {
        if (refuseTurns) return TurnTaking::Refused;
        if (turnHeldByAnother || holdingTurn) return TurnTaking::HeldByAnother;
        holdingTurn = true;
        files_.files[lock] = std::string();
        turn = std::make_unique<Turn>(*this, lock);
        return TurnTaking::Taken;
    }
    bool WriteOwnFile(const std::filesystem::path& path, std::string_view bytes) override {
        if (refuseWriting) return false;
        files_.files[path] = std::string(bytes);
        return true;
    }
    Handover MoveOver(const std::filesystem::path& own,
                      const std::filesystem::path& target) override {
        ++moveTries;
        if (heldMoves > 0) {
            --heldMoves;
            return Handover::Held;
        }
        if (refuseMoving) return Handover::Refused;
        files_.files[target] = files_.files[own];
        files_.files.erase(own);
        if (onMoved) onMoved();
        return Handover::Moved;
    }
    void RemoveOwnFile(const std::filesystem::path& path) override { files_.files.erase(path); }
    bool PathFits(const std::filesystem::path& path) override {
        return path.native().size() <= longestPath;
    }

    // As a reader holding the target: the next `heldMoves` moves find it held.
    int heldMoves = 0;
    int moveTries = 0;
    bool refuseMoving = false;
    bool refuseWriting = false;
    bool refuseTurns = false;
    // As another send holding the folder's turn.
    bool turnHeldByAnother = false;
    bool holdingTurn = false;
    std::size_t longestPath = 4096;
    // Runs once a move has landed.
    std::function<void()> onMoved;

private:
    class Turn final : public FolderTurn {
    public:
        Turn(FakeFileHandover& owner, std::filesystem::path lock)
            : owner_(owner), lock_(std::move(lock)) {}
        ~Turn() override {
            owner_.holdingTurn = false;
            owner_.files_.files.erase(lock_);
        }

    private:
        FakeFileHandover& owner_;
        std::filesystem::path lock_;
    };

    FakeFiles& files_;
};

}  // namespace kursomat::test

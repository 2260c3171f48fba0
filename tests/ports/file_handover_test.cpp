// A writer's files on this build's system, as send uses them: the folder's turn held by one at a
// time and gone from the folder once let go, a file of ours moved over another whole and gone
// from its own name. (tests/windows: a move while a reader holds the target.)

#include "ports/file_handover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "scratch_folder.h"

namespace kursomat::test {
namespace {

class FileHandoverTest : public ScratchFolderTest {
protected:
    std::unique_ptr<FileHandover> handover_ = MakeLocalFileHandover();
};

TEST_F(FileHandoverTest, TheTurnIsHeldByOneAtATimeAndLeavesNothingBehind) {
    const std::filesystem::path lock = folder_ / "data.xml.send-lock";
    std::unique_ptr<FolderTurn> first;
    ASSERT_EQ(handover_->TakeTurn(lock, first), TurnTaking::Taken);
    const std::unique_ptr<FileHandover> another = MakeLocalFileHandover();
    std::unique_ptr<FolderTurn> second;
    EXPECT_EQ(another->TakeTurn(lock, second), TurnTaking::HeldByAnother);
    EXPECT_FALSE(second);
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(lock));
    EXPECT_EQ(another->TakeTurn(lock, second), TurnTaking::Taken);
    second.reset();
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(FileHandoverTest, ATurnInAFolderThatIsNotThereIsRefused) {
    std::unique_ptr<FolderTurn> turn;
    EXPECT_EQ(handover_->TakeTurn(folder_ / "nowhere" / "lock", turn), TurnTaking::Refused);
}

TEST_F(FileHandoverTest, OurFileReplacesTheTargetWhole) {
    const std::filesystem::path own = folder_ / "data.xml.send";
    const std::filesystem::path target = folder_ / "data.xml";
    Write(target, "an older and longer pack than the new one");
    ASSERT_TRUE(handover_->WriteOwnFile(own, "new\r\n"));
    EXPECT_EQ(handover_->MoveOver(own, target), Handover::Moved);
    EXPECT_EQ(Text(target), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(own));
}

TEST_F(FileHandoverTest, OurFileWrittenAgainHoldsOnlyTheNewBytes) {
    const std::filesystem::path own = folder_ / "data.xml.send";
    ASSERT_TRUE(handover_->WriteOwnFile(own, "a longer text left by a send that was killed"));
    ASSERT_TRUE(handover_->WriteOwnFile(own, "short"));
    EXPECT_EQ(Text(own), "short");
    handover_->RemoveOwnFile(own);
    EXPECT_FALSE(std::filesystem::exists(own));
}

TEST_F(FileHandoverTest, AMoveToAFolderThatIsNotThereIsRefused) {
    const std::filesystem::path own = folder_ / "data.xml.send";
    ASSERT_TRUE(handover_->WriteOwnFile(own, "x"));
    EXPECT_EQ(handover_->MoveOver(own, folder_ / "nowhere" / "data.xml"), Handover::Refused);
    EXPECT_TRUE(std::filesystem::exists(own));
}

}  // namespace
}  // namespace kursomat::test

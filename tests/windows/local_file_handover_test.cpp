// send's files on Windows: a move over a file that a reader holds open is told apart from a
// refusal for good, and lands once the reader lets go; a path within MAX_PATH; and the program's
// presence read from its own single-instance mutex.

#include "windows/local_file_handover.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "ports/program_presence.h"
#include "scratch_folder.h"
#include "windows/scoped_handles.h"
#include "windows/session_mutex.h"

namespace kursomat::windows {
namespace {

TEST(HandoverAfterMoveError, AReaderHoldingTheTargetIsWaitedForAndAnythingElseIsRefused) {
    EXPECT_EQ(HandoverAfterMoveError(ERROR_SHARING_VIOLATION), Handover::Held);
    EXPECT_EQ(HandoverAfterMoveError(ERROR_ACCESS_DENIED), Handover::Held);
    EXPECT_EQ(HandoverAfterMoveError(ERROR_LOCK_VIOLATION), Handover::Held);
    EXPECT_EQ(HandoverAfterMoveError(ERROR_PATH_NOT_FOUND), Handover::Refused);
    EXPECT_EQ(HandoverAfterMoveError(ERROR_DISK_FULL), Handover::Refused);
    EXPECT_EQ(HandoverAfterMoveError(ERROR_FILENAME_EXCED_RANGE), Handover::Refused);
}

class LocalFileHandoverTest : public test::ScratchFolderTest {
protected:
    LocalFileHandover handover_;
};

TEST_F(LocalFileHandoverTest, AMoveOverAFileAReaderHoldsIsHeldUntilTheReaderLetsGo) {
    const std::filesystem::path own = folder_ / "data.xml.send";
    const std::filesystem::path target = folder_ / "data.xml";
    Write(target, "old");
    ASSERT_TRUE(handover_.WriteOwnFile(own, "new"));
    {
        const UniqueKernelHandle reader = OwnFileHandle(
            CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(reader);
        EXPECT_EQ(handover_.MoveOver(own, target), Handover::Held);
        EXPECT_EQ(Text(target), "old");
    }
    EXPECT_EQ(handover_.MoveOver(own, target), Handover::Moved);
    EXPECT_EQ(Text(target), "new");
}

TEST_F(LocalFileHandoverTest, APathBeyondMaxPathDoesNotFit) {
    EXPECT_TRUE(handover_.PathFits(folder_ / "data.xml.send-lock"));
    EXPECT_FALSE(handover_.PathFits(folder_ / std::string(MAX_PATH, 'x')));
}

TEST_F(LocalFileHandoverTest, ThePresenceFollowsTheProgramsOwnMutex) {
    EXPECT_EQ(LocalProgramPresence(folder_), ProgramPresence::Absent);
    {
        SessionMutex program;  // as the program claims its one copy
        ASSERT_FALSE(program.AnotherCopyRunning());
        EXPECT_EQ(LocalProgramPresence(folder_), ProgramPresence::Running);
    }
    EXPECT_EQ(LocalProgramPresence(folder_), ProgramPresence::Absent);
}

TEST(LocalProgramPresence, AFolderOnANetworkShareCannotTell) {
    EXPECT_EQ(LocalProgramPresence(L"\\\\server\\share\\Kursomat"), ProgramPresence::CannotTell);
}

}  // namespace
}  // namespace kursomat::windows

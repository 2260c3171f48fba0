// The system's word on a folder, as watch asks for it on this build's system: nothing while
// nothing happens, and a file saved into the folder told.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ports/local_files.h"

namespace kursomat::test {
namespace {

using std::chrono::milliseconds;

class FolderChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto unique = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ =
            std::filesystem::temp_directory_path() / ("kursomat-changes-" + std::to_string(unique));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Whether the folder is told changed within a few seconds.
    static bool ToldWithinSeconds(FolderChanges& changes) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            if (changes.Changed()) return true;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }

    std::filesystem::path folder_;
};

TEST_F(FolderChangesTest, TellsOfAFileSavedAndOfNothingElse) {
    const std::unique_ptr<FolderChanges> changes = MakeFolderChanges(folder_);
    EXPECT_FALSE(changes->Changed()) << "nothing happened yet";

    std::ofstream(folder_ / "data.xml.next", std::ios::binary) << "<pack id=\"1\">\r\n";
    std::filesystem::rename(folder_ / "data.xml.next", folder_ / "data.xml");
    EXPECT_TRUE(ToldWithinSeconds(*changes));

    // What the save still had to tell has arrived once the folder is quiet for a while.
    std::this_thread::sleep_for(milliseconds(300));
    changes->Changed();
    EXPECT_FALSE(changes->Changed());
}

}  // namespace
}  // namespace kursomat::test

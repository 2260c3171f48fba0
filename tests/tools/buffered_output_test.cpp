/*
 * Checks that BufferedOutput holds short output back until Flush(), writes by itself once its
 * buffer fills, and writes the rest when it is destroyed. The tests look into the temporary file
 * through Contents() while the output is still in use.
 */
#include "kursomat_check/buffered_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kursomat::test {
namespace {

using check::BufferedOutput;

// What the file holds so far, read back from its start.
std::string Contents(std::FILE* file) {
    // Empties stdio's own buffer, which has to happen before the same stream is read. The position
    // is then the end of what was written, so ftell gives the size.
    std::fflush(file);
    const long end = std::ftell(file);
    std::string contents(static_cast<std::size_t>(end), '\0');
    std::rewind(file);
    const std::size_t read = std::fread(contents.data(), 1, contents.size(), file);
    contents.resize(read);
    // Goes back to the end, so that the next write appends and the next ftell again gives the full
    // size.
    std::fseek(file, 0, SEEK_END);
    return contents;
}

class BufferedOutputTest : public ::testing::Test {
protected:
    void TearDown() override { std::fclose(file_); }

    std::FILE* file_ = std::tmpfile();
};

TEST_F(BufferedOutputTest, HoldsWhatFitsUntilFlushed) {
    ASSERT_NE(file_, nullptr);
    BufferedOutput out(file_);
    out.Stream() << "cmd\t1\t2\n";
    EXPECT_EQ(Contents(file_), "");
    out.Flush();
    EXPECT_EQ(Contents(file_), "cmd\t1\t2\n");
}

TEST_F(BufferedOutputTest, WritesWhenFullAndKeepsEveryByteInOrder) {
    ASSERT_NE(file_, nullptr);
    std::string expected;
    for (int record = 0; expected.size() <= 3 * BufferedOutput::kBufferBytes; ++record) {
        expected += "cmd\t" + std::to_string(record) + "\n";
    }
    {
        BufferedOutput out(file_);
        for (std::size_t at = 0; at < expected.size(); at += 7) {
            out.Stream() << expected.substr(at, 7);
        }
        // More than three buffers' worth has gone in, so at least two must have reached the file,
        // while the tail is still held.
        EXPECT_GE(Contents(file_).size(), 2 * BufferedOutput::kBufferBytes);
        EXPECT_LT(Contents(file_).size(), expected.size());
    }
    EXPECT_EQ(Contents(file_), expected) << "the end of the output is written when it goes";
}

}  // namespace
}  // namespace kursomat::test

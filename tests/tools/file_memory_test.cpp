// The memory a file is read into: what is written stays, whatever its size, when it shrinks to a
// shorter file and when it grows by what a writer added.

#include "kursomat_check/file_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kursomat::test {
namespace {

using check::FileMemory;

std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

FileMemory Holding(const std::string& bytes) {
    FileMemory memory(bytes.size());
    if (!bytes.empty()) std::memcpy(memory.Data(), bytes.data(), bytes.size());
    return memory;
}

class FileMemorySizeTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FileMemorySizeTest, KeepsItsBytesThroughShorteningAndAppending) {
    const std::string bytes = Pattern(GetParam());
    FileMemory memory = Holding(bytes);
    EXPECT_EQ(memory.View(), bytes);

    const std::size_t half = bytes.size() / 2;
    memory.Shorten(half);
    memory.Append("</pack>\r\n");
    EXPECT_EQ(memory.View(), bytes.substr(0, half) + "</pack>\r\n");
}

// Empty, small, and beyond a few huge pages with an end that is not on one.
INSTANTIATE_TEST_SUITE_P(Sizes, FileMemorySizeTest,
                         ::testing::Values(0, 1, 4096, 9 * 1024 * 1024 + 7));

TEST(FileMemoryTest, ShortenNeverLengthens) {
    FileMemory memory = Holding("abc");
    memory.Shorten(10);
    EXPECT_EQ(memory.View(), "abc");
}

}  // namespace
}  // namespace kursomat::test

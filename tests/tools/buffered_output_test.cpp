#include "kursomat_check/buffered_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "fake_console.h"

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
    BufferedOutput out(file_, nullptr);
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
        BufferedOutput out(file_, nullptr);
        for (std::size_t at = 0; at < expected.size(); at += 7) {
            out.Stream() << expected.substr(at, 7);
        }
        EXPECT_GE(Contents(file_).size(), 2 * BufferedOutput::kBufferBytes);
        EXPECT_LT(Contents(file_).size(), expected.size());
    }
    EXPECT_EQ(Contents(file_), expected) << "the end of the output is written when it goes";
}

// "Не обнаружен файл с настройками." as the tool prints it, and as a console shows it.
const std::string kRussianUtf8 =
    "\xd0\x9d\xd0\xb5 \xd0\xbe\xd0\xb1\xd0\xbd\xd0\xb0\xd1\x80\xd1\x83\xd0\xb6\xd0\xb5\xd0\xbd "
    "\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb \xd1\x81 \xd0\xbd\xd0\xb0\xd1\x81\xd1\x82\xd1\x80\xd0\xbe"
    "\xd0\xb9\xd0\xba\xd0\xb0\xd0\xbc\xd0\xb8.";
const std::u16string kRussianUtf16 = u"Не обнаружен файл с настройками.";

TEST_F(BufferedOutputTest, AFileGetsTheUtf8BytesUnchanged) {
    ASSERT_NE(file_, nullptr);
    BufferedOutput out(file_, nullptr);
    out.Stream() << kRussianUtf8 << '\n';
    out.Flush();
    EXPECT_EQ(Contents(file_), kRussianUtf8 + "\n");
}

class BufferedOutputToConsoleTest : public BufferedOutputTest {
protected:
    ConsoleScreen screen_;
    // The output goes to the console; the file behind it must get nothing.
    BufferedOutput out_{file_, std::make_unique<FakeConsole>(screen_)};
};

TEST_F(BufferedOutputToConsoleTest, GetsTheCharactersAndTheFileNoBytes) {
    ASSERT_NE(file_, nullptr);
    out_.Stream() << "kursomat-check: " << kRussianUtf8 << '\n';
    EXPECT_EQ(screen_.Shown(), u"") << "held until flushed, as a file's bytes are";
    out_.Stream() << std::flush;
    EXPECT_EQ(screen_.Shown(), u"kursomat-check: " + kRussianUtf16 + u"\n");
    EXPECT_EQ(Contents(file_), "");
}

TEST_F(BufferedOutputToConsoleTest, GetsALetterThatTheFullBufferCutWhole) {
    ASSERT_NE(file_, nullptr);
    // The buffer fills one byte into the Ж's two.
    const std::string before(BufferedOutput::kBufferBytes - 1, 'x');
    out_.Stream() << before << "\xd0\x96" << kRussianUtf8;
    out_.Flush();
    ASSERT_EQ(screen_.pieces.size(), 2u);
    EXPECT_EQ(screen_.pieces[0], std::u16string(before.size(), u'x'));
    EXPECT_EQ(screen_.pieces[1], u"Ж" + kRussianUtf16);
}

TEST_F(BufferedOutputToConsoleTest, AConsoleThatRefusesFailsTheStream) {
    ASSERT_NE(file_, nullptr);
    screen_.refuses = true;
    out_.Stream() << kRussianUtf8 << std::flush;
    EXPECT_TRUE(out_.Stream().bad());
}

TEST_F(BufferedOutputTest, ShowsALetterStillCutWhenTheOutputEndsAsReplaced) {
    ConsoleScreen screen;
    {
        BufferedOutput out(file_, std::make_unique<FakeConsole>(screen));
        out.Stream() << "ok\xd0";
        out.Flush();
        EXPECT_EQ(screen.Shown(), u"ok");
    }
    EXPECT_EQ(screen.Shown(), u"ok\uFFFD");
}

}  // namespace
}  // namespace kursomat::test

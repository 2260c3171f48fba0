// The tool's output on Windows: characters to a real console, whatever its code page; the UTF-8
// bytes unchanged to a pipe or a file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "kursomat_check/buffered_output.h"
#include "ports/console.h"

namespace kursomat::test {
namespace {

using check::BufferedOutput;

const std::string kRussianUtf8 =
    "kursomat-check: \xd0\x9d\xd0\xb5 \xd0\xbe\xd0\xb1\xd0\xbd\xd0\xb0"
    "\xd1\x80\xd1\x83\xd0\xb6\xd0\xb5\xd0\xbd \xd1\x84\xd0\xb0\xd0\xb9"
    "\xd0\xbb \xd0\x81\xd1\x91.";
const std::wstring kRussianWide = L"kursomat-check: Не обнаружен файл Ёё.";

// A stream of the C library over a handle it then owns.
std::FILE* StreamOver(HANDLE handle) {
    const int descriptor =
        _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_WRONLY | _O_BINARY);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
}

// A screen buffer of the process's console, made if the process has none, written through the
// tool's output as its standard output would be.
class RealConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A console of its own: the process may have none, or one that Wine keeps for a
        // terminal, without screen buffers. The tests' own output goes to CTest's pipe.
        FreeConsole();
        ASSERT_TRUE(AllocConsole()) << GetLastError();
        screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            CONSOLE_TEXTMODE_BUFFER, nullptr);
        ASSERT_NE(screen_, INVALID_HANDLE_VALUE) << GetLastError();
        stream_ = StreamOver(screen_);
        ASSERT_NE(stream_, nullptr);
    }
    void TearDown() override {
        if (stream_ != nullptr) std::fclose(stream_);  // closes the screen buffer as well
        FreeConsole();
    }

    std::wstring ShownFromTheTopLeft(std::size_t length) const {
        std::wstring shown(length, L'\0');
        DWORD read = 0;
        EXPECT_TRUE(ReadConsoleOutputCharacterW(screen_, shown.data(), static_cast<DWORD>(length),
                                                COORD{0, 0}, &read));
        shown.resize(read);
        return shown;
    }

    HANDLE screen_ = INVALID_HANDLE_VALUE;
    std::FILE* stream_ = nullptr;
};

TEST_F(RealConsoleTest, ShowsTheRussianTextWhateverItsCodePage) {
    // The code page of a Russian Windows' console, which reads UTF-8 bytes as other letters.
    const UINT codePage = GetConsoleOutputCP();
    ASSERT_TRUE(SetConsoleOutputCP(866));
    {
        BufferedOutput out(stream_, ConsoleBehind(stream_));
        out.Stream() << kRussianUtf8;
        out.Flush();
    }
    EXPECT_EQ(ShownFromTheTopLeft(kRussianWide.size()), kRussianWide);
    SetConsoleOutputCP(codePage);
}

TEST_F(RealConsoleTest, ShowsALetterCutByTheFullBufferWhole) {
    // The buffer fills one byte into the Ж's two.
    const std::string before(BufferedOutput::kBufferBytes - 1, ' ');
    {
        BufferedOutput out(stream_, ConsoleBehind(stream_));
        out.Stream() << before << "\xd0\x96\xd1\x91";
        out.Flush();
    }
    // The screen buffer holds fewer than 64 K characters and has scrolled: the two letters stand
    // right before the cursor.
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(screen_, &info));
    const int end = info.dwCursorPosition.Y * info.dwSize.X + info.dwCursorPosition.X;
    ASSERT_GE(end, 2);
    const COORD from{static_cast<SHORT>((end - 2) % info.dwSize.X),
                     static_cast<SHORT>((end - 2) / info.dwSize.X)};
    std::wstring last(2, L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(screen_, last.data(), 2, from, &read));
    EXPECT_EQ(last, L"Жё");
}

// What a pipe's reader gets: every byte until the writer closes its end.
std::string ReadToTheEnd(HANDLE pipe) {
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(pipe, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

TEST(PipeOutputTest, GetsTheUtf8BytesUnchanged) {
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 20));
    std::FILE* stream = StreamOver(writeEnd);
    ASSERT_NE(stream, nullptr);
    {
        BufferedOutput out(stream, ConsoleBehind(stream));
        out.Stream() << kRussianUtf8 << '\n';
    }
    std::fclose(stream);
    EXPECT_EQ(ReadToTheEnd(readEnd), kRussianUtf8 + "\n");
    CloseHandle(readEnd);
}

TEST(FileOutputTest, HasNoConsoleBehindIt) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ConsoleBehind(file), nullptr);
    std::fclose(file);
}

}  // namespace
}  // namespace kursomat::test

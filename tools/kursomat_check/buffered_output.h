#pragma once
// The tool's standard output and error through one large buffer each: a pack of a million
// commands is a million records, and a stream that reaches the C library at every field spends
// its time there. This is where the tool's text leaves it: as UTF-8 bytes to a file or a pipe, as
// characters to a console (bytes would be read in the console's code page there).

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <streambuf>

#include "kursomat_check/utf8.h"
#include "ports/console.h"

namespace kursomat::check {

class BufferedOutput final : private std::streambuf {
public:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    // `console`: the one behind `file`, or null for a file's or a pipe's bytes.
    BufferedOutput(std::FILE* file, std::unique_ptr<Console> console);
    ~BufferedOutput() override;
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    std::ostream& Stream() { return stream_; }
    // Hands what the buffer holds to the file, and the file's buffer to the system; so does
    // std::flush on Stream(). A letter cut by the buffer's end reaches a console with the next
    // flush, whole.
    void Flush();

private:
    int_type overflow(int_type c) override;
    int sync() override;
    bool Send(std::string_view bytes);

    std::FILE* file_;
    std::unique_ptr<Console> console_;
    Utf8Decoder decoder_;
    std::array<char, kBufferBytes> buffer_{};
    std::ostream stream_;
};

}  // namespace kursomat::check

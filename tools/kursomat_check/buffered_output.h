#pragma once
// The tool's standard output through one large buffer: a pack of a million commands is a million
// records, and a stream that reaches the C library at every field spends its time there.

#include <array>
#include <cstdio>
#include <ostream>
#include <streambuf>

namespace kursomat::check {

class BufferedOutput final : private std::streambuf {
public:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    explicit BufferedOutput(std::FILE* file);
    ~BufferedOutput() override;
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    std::ostream& Stream() { return stream_; }
    // Hands what the buffer holds to the file, and the file's buffer to the system; so does
    // std::flush on Stream().
    void Flush();

private:
    int_type overflow(int_type c) override;
    int sync() override;

    std::FILE* file_;
    std::array<char, kBufferBytes> buffer_{};
    std::ostream stream_;
};

}  // namespace kursomat::check

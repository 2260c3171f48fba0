/*
 * Gathers characters in a fixed array and hands them to a C FILE when it fills, on a flush and on
 * destruction.
 */
#include "kursomat_check/buffered_output.h"

namespace kursomat::check {

BufferedOutput::BufferedOutput(std::FILE* file) : file_(file), stream_(this) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

BufferedOutput::~BufferedOutput() {
    Flush();
}

void BufferedOutput::Flush() {
    sync();
}

BufferedOutput::int_type BufferedOutput::overflow(int_type c) {
    if (sync() != 0) return traits_type::eof();
    // Room was just made, so the character that did not fit goes in first; eof means there is none
    // to store.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int BufferedOutput::sync() {
    // Counted before setp, which moves pptr back to the start.
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    const bool written = std::fwrite(pbase(), 1, pending, file_) == pending;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    // A flushed record reaches whoever reads the output now, as watch needs.
    return written && std::fflush(file_) == 0 ? 0 : -1;
}

}  // namespace kursomat::check

#include "kursomat_check/buffered_output.h"

#include <utility>

namespace kursomat::check {

BufferedOutput::BufferedOutput(std::FILE* file, std::unique_ptr<Console> console)
    : file_(file), console_(std::move(console)), stream_(this) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

BufferedOutput::~BufferedOutput() {
    Flush();
    if (console_) console_->Write(decoder_.Finish());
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
    const auto pending = static_cast<std::size_t>(pptr() - pbase());
    const bool written = Send({pbase(), pending});
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written ? 0 : -1;
}

bool BufferedOutput::Send(std::string_view bytes) {
    if (console_) return console_->Write(decoder_.Decode(bytes));
    // A flushed record reaches whoever reads the output now, as watch needs.
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
           std::fflush(file_) == 0;
}

}  // namespace kursomat::check

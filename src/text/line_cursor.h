#pragma once
// Lines cut at CR LF, for the settings' characters and for the bytes of data.xml, whose code page
// keeps CR and LF their own bytes.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kursomat {

// The pieces of a text between CR LF pairs, one at a time; a lone CR or LF stays inside its piece.
// The empty text gives no pieces. The pieces view the text.
template <class Char>
class LineCursor {
public:
    using View = std::basic_string_view<Char>;

    explicit LineCursor(View text) : rest_(text), done_(text.empty()) {}

    // nullopt once every piece was given.
    std::optional<View> Next() {
        static constexpr Char kLineBreak[] = {Char('\r'), Char('\n')};
        const View lineBreak(kLineBreak, 2);
        if (done_) return std::nullopt;
        const std::size_t at = rest_.find(lineBreak);
        if (at == View::npos) {
            done_ = true;
            return rest_;
        }
        const View line = rest_.substr(0, at);
        rest_.remove_prefix(at + lineBreak.size());
        return line;
    }

private:
    View rest_;
    bool done_;
};

// Every piece LineCursor gives of `text`.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

}  // namespace kursomat

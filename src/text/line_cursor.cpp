/*
 * Collects the cursor's pieces in order. They view `text`, whose characters must outlive them; a
 * closing CR LF yields a final empty piece.
 */
#include "text/line_cursor.h"

namespace kursomat {

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    LineCursor<char16_t> cursor(text);
    while (const std::optional<std::u16string_view> line = cursor.Next()) lines.push_back(*line);
    return lines;
}

}  // namespace kursomat

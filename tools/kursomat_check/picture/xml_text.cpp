/*
 * Copies text byte by byte or sequence by sequence into an XML-ready string: ASCII is escaped or
 * checked by AppendAscii, longer UTF-8 sequences pass whole, and what XML refuses becomes the
 * replacement character.
 */
#include "kursomat_check/picture/xml_text.h"

#include "kursomat_check/utf8.h"

namespace kursomat::check {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// XML 1.0 takes TAB, LF and CR among the control characters, and no other.
bool XmlTakes(char c) {
    return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

// Both are well-formed UTF-8, so the sequence check alone would let them through.
bool IsNonCharacter(std::string_view sequence) {
    return sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF";
}

void AppendAscii(char c, std::string& out) {
    switch (c) {
        case '&':
            out += "&amp;";
            return;
        case '<':
            out += "&lt;";
            return;
        case '>':
            out += "&gt;";
            return;
        case '"':
            out += "&quot;";
            return;
        case '\'':
            out += "&apos;";
            return;
        default:
            // Printable characters, and DEL too, pass unchanged; a NUL or an escape character is
            // replaced.
            if (XmlTakes(c)) {
                out.push_back(c);
            } else {
                out += kReplacement;
            }
    }
}

}  // namespace

std::string XmlText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            AppendAscii(utf8[at++], out);
        } else if (const std::size_t length = Utf8SequenceLength(utf8, at); length != 0) {
            const std::string_view sequence = utf8.substr(at, length);
            out += IsNonCharacter(sequence) ? kReplacement : sequence;
            at += length;
        } else {
            // Only one byte is skipped, so that a valid character right after a broken one is
            // kept: the byte FF followed by "A" gives one replacement and then "A".
            out += kReplacement;
            ++at;
        }
    }
    return out;
}

}  // namespace kursomat::check

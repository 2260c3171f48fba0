/*
 * Reads a document by recursive descent. ReadXml runs a Parser, which first checks the characters
 * of the whole text and then walks it with one index, `at_`, that each reading method leaves just
 * past what it took. Element and Content call each other for nested tags and so build the tree of
 * XmlElement. The first fault throws Malformed, which ReadXml turns into the error text.
 */
#include "xml_document.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace kursomat::test {
namespace {

// A type of its own, so that ReadXml catches faults of the document and lets other exceptions,
// such as a failed allocation, pass through.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Below 0x20 only tab, line feed and carriage return pass; the surrogates 0xD800 to 0xDFFF, 0xFFFE
// and 0xFFFF do not. It judges both the characters standing in the text and those written as
// numeric references.
bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c) {
    // Where char is signed, bytes from 0x80 up are negative, so the comparison needs the unsigned
    // value. All of them count as name bytes, which lets a non-ASCII name through without decoding
    // it.
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || u >= 0x80;
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The first byte's high bits tell the length, and each later byte carries six bits. U+0410 takes
// two: 0x410 >> 6 is 0x10, giving 0xD0, and the low six bits are 0x10, giving 0x90. Reference has
// already refused surrogates and values past 0x10FFFF.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes the whole document once, so that the parser can work on bytes: every sequence must be
// the shortest form of a character XML allows.
void CheckCharacters(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 1;
        char32_t c = lead;
        if (lead >= 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0x80) {
            throw Malformed("a stray continuation byte at " + std::to_string(at));
        }
        // Must come before the loop, which reads up to `length - 1` bytes past the lead. `at` is
        // below the size here, so the subtraction cannot wrap.
        if (bytes.size() - at < length) throw Malformed("a cut sequence at " + std::to_string(at));
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                throw Malformed("a broken sequence at " + std::to_string(at));
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length: the smallest character that needs so many bytes. 0xC0 0x80 decodes to
        // 0, which is below 0x80, so it is refused as overlong.
        constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kShortest[length]) throw Malformed("an overlong sequence at " + std::to_string(at));
        if (!IsXmlChar(c)) throw Malformed("a character XML forbids at " + std::to_string(at));
        at += length;
    }
}

// Good for one call of Document, since `at_` is not reset. It holds only a view, so the text must
// outlive the parser; the tree it returns owns copies and does not depend on the text.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    XmlElement Document() {
        CheckCharacters(text_);
        if (text_.starts_with("<?xml")) SkipProcessingInstruction();
        SkipMisc();
        if (Rest().starts_with("<!DOCTYPE")) Fail("a DOCTYPE, which this reader does not take");
        if (!Rest().starts_with("<")) Fail("no root element");
        XmlElement root = Element();
        SkipMisc();
        // SkipMisc has passed the blanks, comments and instructions allowed after the root, so
        // whatever remains is stray text or a second element.
        if (at_ != text_.size()) Fail("content after the root element");
        return root;
    }

private:
    std::string_view Rest() const { return text_.substr(at_); }

    // Reports where `at_` stands at the call, which can be past the fault: for an unknown entity
    // it is the byte after the ';'. Being noreturn, it lets callers go on as if the condition
    // held.
    [[noreturn]] void Fail(const std::string& what) const {
        throw Malformed(what + " at " + std::to_string(at_));
    }

    void Expect(std::string_view what) {
        if (!Rest().starts_with(what)) Fail("expected '" + std::string(what) + "'");
        at_ += what.size();
    }

    // Tells whether it moved, because Element needs at least one blank before an attribute.
    bool SkipSpace() {
        const std::size_t before = at_;
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
        return at_ != before;
    }

    // Whitespace, comments and processing instructions.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Rest().starts_with("<!--")) {
                SkipComment();
            } else if (Rest().starts_with("<?")) {
                SkipProcessingInstruction();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        at_ += 4;
        // XML allows no "--" inside a comment, so the first one found must already be the start of
        // "-->"; "<!-- a -- b -->" fails at the Expect. The search starts past the opening mark,
        // so that "<!-->" does not close itself with its own dashes.
        const std::size_t end = text_.find("--", at_);
        if (end == std::string_view::npos) Fail("an unclosed comment");
        at_ = end;
        Expect("-->");
    }

    void SkipProcessingInstruction() {
        at_ += 2;
        Name();
        // Only the name is checked, and the rest is passed over up to the first "?>". An encoding
        // named in the XML declaration therefore changes nothing.
        const std::size_t end = text_.find("?>", at_);
        if (end == std::string_view::npos) Fail("an unclosed processing instruction");
        at_ = end + 2;
    }

    std::string Name() {
        if (at_ >= text_.size() || !IsNameStart(text_[at_])) Fail("expected a name");
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
        return std::string(text_.substr(start, at_ - start));
    }

    // After '&': a known entity or a character reference, up to its ';'.
    void Reference(std::string& out) {
        // The search is not limited to the value or text at hand: a bare '&' takes everything up
        // to the next ';' as its name, which then fails as an unknown entity.
        const std::size_t end = text_.find(';', at_);
        if (end == std::string_view::npos) Fail("a reference without ';'");
        const std::string_view name = text_.substr(at_, end - at_);
        at_ = end + 1;
        constexpr std::pair<std::string_view, char> kEntities[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, c] : kEntities) {
            if (name == entity) {
                out.push_back(c);
                return;
            }
        }
        if (!name.starts_with('#') || name.size() < 2) Fail("an unknown entity");
        // Only a small 'x' marks hex. In "&#X41;" the 'X' is taken for a decimal digit and
        // refused.
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        // Eight digits keep `value` within 32 bits: at most 0xFFFFFFFF in hex and 99999999 in
        // decimal. Longer references fail even when the extra digits are leading zeros.
        if (digits.empty() || digits.size() > 8) Fail("a bad character reference");
        std::uint32_t value = 0;
        for (const char d : digits) {
            std::uint32_t digit = 0;
            if (d >= '0' && d <= '9') {
                digit = static_cast<std::uint32_t>(d - '0');
            } else if (hex && d >= 'a' && d <= 'f') {
                digit = static_cast<std::uint32_t>(d - 'a' + 10);
            } else if (hex && d >= 'A' && d <= 'F') {
                digit = static_cast<std::uint32_t>(d - 'A' + 10);
            } else {
                Fail("a bad character reference");
            }
            value = value * (hex ? 16 : 10) + digit;
        }
        if (!IsXmlChar(value)) Fail("a reference to a character XML forbids");
        AppendUtf8(value, out);
    }

    std::string AttributeValue() {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
            Fail("an unquoted attribute value");
        }
        const char quote = text_[at_++];
        std::string value;
        for (;;) {
            if (at_ >= text_.size()) Fail("an unclosed attribute value");
            const char c = text_[at_++];
            if (c == quote) return value;
            if (c == '<') Fail("'<' in an attribute value");
            if (c == '&') {
                // The decoded character goes straight into the value and is not tested against
                // `quote` or '<', so &quot; and &lt; can stand where the plain characters could
                // not.
                Reference(value);
            } else {
                value.push_back(c);
            }
        }
    }

    XmlElement Element() {
        Expect("<");
        XmlElement element;
        element.name = Name();
        for (;;) {
            // Remembered rather than demanded at once: a blank is optional before ">" and "/>",
            // and required only when an attribute follows.
            const bool spaced = SkipSpace();
            if (Rest().starts_with("/>")) {
                at_ += 2;
                return element;
            }
            if (Rest().starts_with(">")) {
                ++at_;
                break;
            }
            if (!spaced) Fail("no space before an attribute");
            std::string name = Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            // Tests the pointer, not the value, so an earlier attribute with an empty value counts
            // as given too.
            if (element.Attribute(name)) Fail("attribute " + name + " given twice");
            element.attributes.emplace_back(std::move(name), AttributeValue());
        }
        // Returns only in front of "</"; the end of the text fails inside it.
        Content(element);
        Expect("</");
        if (Name() != element.name) Fail("an end tag that closes another element");
        SkipSpace();
        Expect(">");
        return element;
    }

    // The order of the tests matters: an end tag, a comment, a CDATA section and an instruction
    // all begin with '<' and must be ruled out before it is taken for a child element.
    void Content(XmlElement& element) {
        for (;;) {
            if (at_ >= text_.size()) Fail("element " + element.name + " not closed");
            const std::string_view rest = Rest();
            if (rest.starts_with("</")) return;
            if (rest.starts_with("<!--")) {
                SkipComment();
            } else if (rest.starts_with("<![CDATA[")) {
                at_ += 9;
                const std::size_t end = text_.find("]]>", at_);
                if (end == std::string_view::npos) Fail("an unclosed CDATA section");
                // Copied as it stands, without decoding: "&amp;" in a CDATA section stays five
                // characters.
                element.text += text_.substr(at_, end - at_);
                at_ = end + 3;
            } else if (rest.starts_with("<?")) {
                SkipProcessingInstruction();
            } else if (rest.starts_with("<")) {
                XmlElement child = Element();
                // Added at the child's place, before the child is moved away: <a>x<b>y</b>z</a>
                // gives "xyz" for a and "y" for b.
                element.text += child.text;
                element.children.push_back(std::move(child));
            } else if (rest.starts_with("&")) {
                ++at_;
                Reference(element.text);
            } else if (rest.starts_with("]]>")) {
                Fail("']]>' in text");
            } else {
                element.text.push_back(text_[at_++]);
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

void Collect(const XmlElement& element, std::vector<const XmlElement*>& all) {
    all.push_back(&element);
    for (const XmlElement& child : element.children) Collect(child, all);
}

}  // namespace

const std::string* XmlElement::Attribute(std::string_view attributeName) const {
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const auto& pair) { return pair.first == attributeName; });
    return found == attributes.end() ? nullptr : &found->second;
}

XmlReading ReadXml(std::string_view document) {
    try {
        return {Parser(document).Document(), {}};
    } catch (const Malformed& malformed) {
        return {std::nullopt, malformed.what()};
    }
}

// The pointers lead into the caller's tree, so it must outlive them, and adding or removing
// children meanwhile can leave them dangling.
std::vector<const XmlElement*> AllElements(const XmlElement& root) {
    std::vector<const XmlElement*> all;
    Collect(root, all);
    return all;
}

}  // namespace kursomat::test

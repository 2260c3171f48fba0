// The XML reader that the picture's tests rely on: it must refuse what XML refuses, or a picture
// that no browser opens would pass.

#include "xml_document.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace kursomat::test {
namespace {

// The name becomes part of the test's name through CaseName, so it must be unique within its suite
// and hold only letters, digits and underscores.
struct XmlCase {
    const char* name;
    std::string document;
};

class WellFormedTest : public ::testing::TestWithParam<XmlCase> {};

// A reading without a root is a refusal; its error is printed to show what the reader objected to.
TEST_P(WellFormedTest, IsRead) {
    const XmlReading reading = ReadXml(GetParam().document);
    EXPECT_TRUE(reading.root) << reading.error;
}

// Each case is a construct that XML allows and a strict reader could wrongly refuse, such as
// markup characters inside CDATA or references in decimal and hexadecimal form.
INSTANTIATE_TEST_SUITE_P(
    XmlReader, WellFormedTest,
    ::testing::Values(XmlCase{"Empty", "<a/>"},
                      XmlCase{"DeclarationAndComment",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->\n<a>x</a>\n"},
                      XmlCase{"QuotesOfBothKinds", "<a b=\"1\" c='2'/>"},
                      XmlCase{"References", "<a b=\"&lt;&amp;&quot;&apos;&gt;\">&#65;&#x42;</a>"},
                      XmlCase{"CData", "<a><![CDATA[<&>]]></a>"},
                      XmlCase{"NestedWithText", "<a>1<b>2</b><c/>3</a>"},
                      XmlCase{"Utf8Text", "<a>\xC3\x97 \xE2\x80\x94 \xF0\x9F\x98\x80</a>"}),
    CaseName());

class MalformedTest : public ::testing::TestWithParam<XmlCase> {};

// Only the missing root is checked, so the wording of the error may change freely.
TEST_P(MalformedTest, IsRefused) {
    EXPECT_FALSE(ReadXml(GetParam().document).root);
}

// Most cases break a single rule. OverlongUtf8 spells "<" in two bytes where one is enough, so a
// decoder that let it through would see markup that the raw bytes do not show.
INSTANTIATE_TEST_SUITE_P(
    XmlReader, MalformedTest,
    ::testing::Values(
        XmlCase{"Nothing", ""}, XmlCase{"TextOnly", "text"}, XmlCase{"Unclosed", "<a><b></b>"},
        XmlCase{"CrossedTags", "<a><b></a></b>"}, XmlCase{"TwoRoots", "<a/><b/>"},
        XmlCase{"TextAfterRoot", "<a/>x"}, XmlCase{"BareAmpersand", "<a>x & y</a>"},
        XmlCase{"UnknownEntity", "<a>&nbsp;</a>"}, XmlCase{"LessThanInAttribute", "<a b=\"<\"/>"},
        XmlCase{"AmpersandInAttribute", "<a b=\"&\"/>"}, XmlCase{"UnquotedAttribute", "<a b=1/>"},
        XmlCase{"AttributeTwice", "<a b=\"1\" b=\"2\"/>"},
        XmlCase{"AttributesNotSpaced", "<a b=\"1\"c=\"2\"/>"},
        XmlCase{"ControlCharacter", "<a>\x01</a>"}, XmlCase{"ReferenceToControl", "<a>&#1;</a>"},
        XmlCase{"InvalidUtf8", "<a>\xFF</a>"}, XmlCase{"OverlongUtf8", "<a>\xC0\xBC</a>"},
        XmlCase{"Surrogate", "<a>\xED\xA0\x80</a>"}, XmlCase{"NonCharacter", "<a>\xEF\xBF\xBF</a>"},
        XmlCase{"CDataEndInText", "<a>]]></a>"},
        XmlCase{"DoubleHyphenInComment", "<a><!-- a -- b --></a>"},
        XmlCase{"NameStartingWithDigit", "<1a/>"}),
    CaseName());

// Attribute gives a pointer, null for a name that is not there, so it must be checked before it is
// read.
TEST(XmlReaderTest, GivesTheElementsTheirAttributesAndText) {
    const XmlReading reading = ReadXml("<r k=\"a&amp;b\"><x id='1'>one</x> <x id=\"2\"/>two</r>");
    ASSERT_TRUE(reading.root) << reading.error;
    const XmlElement& root = *reading.root;
    ASSERT_NE(root.Attribute("k"), nullptr);
    EXPECT_EQ(*root.Attribute("k"), "a&b");
    EXPECT_EQ(root.Attribute("missing"), nullptr);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(*root.children[1].Attribute("id"), "2");
    // An element's text takes in that of its children in document order: "one" from the first x,
    // the space between the two, then "two".
    EXPECT_EQ(root.text, "one two");
    // The root counts too: r and its two x elements.
    EXPECT_EQ(AllElements(root).size(), 3u);
}

}  // namespace
}  // namespace kursomat::test

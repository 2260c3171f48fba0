#pragma once
// A small, strict reader of XML 1.0 documents for the tests: it says whether a document is well
// formed (UTF-8 throughout, one root, every tag closed in order, attributes unique and quoted,
// every reference known, no character XML forbids) and gives its elements to look at. No DOCTYPE:
// nothing the tests read has one.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kursomat::test {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // values decoded
    std::vector<XmlElement> children;
    std::string text;  // the character data inside it and inside its descendants, decoded

    // nullptr when it has no such attribute.
    const std::string* Attribute(std::string_view attributeName) const;
};

struct XmlReading {
    std::optional<XmlElement> root;  // set when the document is well formed
    std::string error;               // else what is wrong, and at which byte
};

XmlReading ReadXml(std::string_view document);

// Every element of the tree, `root` first, in document order.
std::vector<const XmlElement*> AllElements(const XmlElement& root);

}  // namespace kursomat::test

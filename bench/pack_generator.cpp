/*
 * Builds the pack text in memory by cycling through five fixed command lines until it reaches the
 * wanted size; the same arguments give the same text.
 */
#include "pack_generator.h"

#include <array>
#include <string_view>

namespace kursomat::bench {

std::string MakePackFile(std::size_t approximateBytes, int packId, IdPlace idPlace) {
    static constexpr std::array<std::string_view, 5> kLines = {
        "<command type=\"move\" x=\"1200\" y=\"-340\" time=\"500\"/>\r\n",
        "<command type=\"click\" time=\"250\"/>\r\n",
        "<command type=\"down\"/>\r\n",
        "<command type=\"move\" x=\"300\" y=\"200\" time=\"1000\"/>\r\n",
        "<command type=\"up\" time=\"100\"/>\r\n",
    };
    const std::string idLine = "<pack id=\"" + std::to_string(packId) + "\">\r\n";
    std::string text = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
    text.reserve(approximateBytes + 64);
    if (idPlace == IdPlace::Top) text += idLine;
    // The size is tested before each line, so the last line may overshoot; the closing tag, and
    // the id line when it goes at the end, come on top of that.
    for (std::size_t i = 0; text.size() < approximateBytes; ++i) {
        text += kLines[i % kLines.size()];
    }
    if (idPlace == IdPlace::End) text += idLine;
    text += "</pack>\r\n";
    return text;
}

}  // namespace kursomat::bench

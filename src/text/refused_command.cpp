/*
 * Fills the command number and pack id into a message template, replacing the first match of each
 * word and leaving the text as it is where a word is absent.
 */
#include "text/refused_command.h"

namespace kursomat {
namespace {

// Decimal digits and a sign are ASCII, the same in UTF-16.
std::u16string Widened(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

void ReplaceWord(std::u16string& text, std::u16string_view word, const std::string& ascii) {
    // The spaces keep an N inside a longer word from matching; a word at the very start or end of
    // the text doesn't match either.
    const std::u16string spaced = u" " + std::u16string(word) + u" ";
    const std::size_t at = text.find(spaced);
    // Skipping one character keeps the leading space, so " N " with 12 becomes " 12 ".
    if (at != std::u16string::npos) text.replace(at + 1, word.size(), Widened(ascii));
}

}  // namespace

std::u16string RefusedCommandMessage(std::u16string_view text, std::size_t command,
                                     std::int32_t packId) {
    std::u16string message(text);
    ReplaceWord(message, u"N", std::to_string(command));
    ReplaceWord(message, u"ID", std::to_string(packId));
    return message;
}

}  // namespace kursomat

/*
 * Inline constants give each text one definition, shared by the source files that include this
 * header.
 */
#pragma once
// The texts the user sees.

#include <string_view>

namespace kursomat::messages {

inline constexpr std::u16string_view kTitle = u"Курсомат";
inline constexpr std::u16string_view kSettingsFileMissing = u"Не обнаружен файл с настройками.";
inline constexpr std::u16string_view kPackFileMissing = u"Не обнаружен файл data.xml.";
// Also shown when the settings file exists but cannot be read.
inline constexpr std::u16string_view kSettingsUnreadable = u"Не обнаружены данные в файле INI.txt.";
inline constexpr std::u16string_view kPackTimeout = u"Вышло время ожидания нового файла data.xml.";

}  // namespace kursomat::messages

/*
 * Keeps the wording shown to the user as compile-time UTF-16 views of string literals, which live
 * as long as the program, so a view can be passed on without copying. A view promises no
 * terminator to its reader, which is why the countdown dialog turns its texts into wide strings
 * before handing them to Windows.
 */
#pragma once
// Every text the user sees: the messages, the tray's tips and menu, the countdown's labels.

#include <string_view>

namespace kursomat::texts {

inline constexpr std::u16string_view kTitle = u"Курсомат";

inline constexpr std::u16string_view kSettingsFileMissing = u"Не обнаружен файл с настройками.";
inline constexpr std::u16string_view kPackFileMissing = u"Не обнаружен файл data.xml.";
// The file name is spelled out here as well as in kSettingsFileName, so a rename has to touch
// both.
inline constexpr std::u16string_view kSettingsUnreadable = u"Не обнаружены данные в файле INI.txt.";
inline constexpr std::u16string_view kPackTimeout = u"Вышло время ожидания нового файла data.xml.";
inline constexpr std::u16string_view kHotKeyRefused =
    u"Не удалось включить остановку по Alt+X. Запуск отменён.";
inline constexpr std::u16string_view kCountdownRefused =
    u"Не удалось показать окно отсчёта. Запуск отменён.";
inline constexpr std::u16string_view kTimerRefused =
    u"Не удалось включить таймер. Работа остановлена.";
// A command the desktop refused: RefusedCommandMessage fills in N, the command's number, and ID,
// the pack id.
inline constexpr std::u16string_view kInputRefused =
    u"Команда N пакета ID не выполнена: Windows не принимает ввод (экран заблокирован, открыт "
    u"запрос UAC или сеанс отключён). Работа остановлена.";
// N and ID are markers here too, and a rewording has to keep them. The literals are joined as they
// stand, so the space after the comma separates the two halves.
inline constexpr std::u16string_view kElevatedWindowRefused =
    u"Команда N пакета ID не выполнена: окно под указателем запущено от имени администратора, "
    u"и Windows не пропускает к нему щелчки. Работа остановлена.";

inline constexpr std::u16string_view kTipStopped = u"Курсомат (Стоп)";
inline constexpr std::u16string_view kTipRunning = u"Курсомат (Работает)";

inline constexpr std::u16string_view kMenuStart = u"Старт";
inline constexpr std::u16string_view kMenuStop = u"Стоп";
inline constexpr std::u16string_view kMenuClose = u"Закрыть";

inline constexpr std::u16string_view kCountdownTitle = u"Сейчас начнется симуляция мыши...";
// Its label has a fixed width of 2835 twips and does not grow with a longer text.
inline constexpr std::u16string_view kCountdownLead = u"До начала осталось:";
inline constexpr std::u16string_view kCountdownUnit = u"с";

}  // namespace kursomat::texts

// The message that ends a run whose command the desktop refused, with its numbers filled in.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "case_name.h"
#include "text/refused_command.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

// One row of the table: RefusedCommandMessage gets the text and the two numbers, and its result
// has to equal the message character for character.
struct MessageCase {
    const char* name;
    // A view that owns nothing, so the text it points at has to outlive the table.
    std::u16string_view text;
    std::size_t command;
    std::int32_t packId;
    std::u16string message;
};

class RefusedCommandMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(RefusedCommandMessageTest, FillsInTheCommandAndThePack) {
    const MessageCase& c = GetParam();
    EXPECT_EQ(RefusedCommandMessage(c.text, c.command, c.packId), c.message);
}

// The messages are spelled out in full instead of being built from the text constants, so a change
// of wording there has to be repeated here. The first row puts command 3 and pack 8 into the text
// and expects "Команда 3 пакета 8". The last row shows that long numbers get no digit grouping:
// 1000000 stays as it is, and the largest 32-bit id comes out as 2147483647.
const MessageCase kMessageCases[] = {
    {"InputRefused", texts::kInputRefused, 3, 8,
     u"Команда 3 пакета 8 не выполнена: Windows не принимает ввод (экран заблокирован, открыт "
     u"запрос UAC или сеанс отключён). Работа остановлена."},
    {"ElevatedWindow", texts::kElevatedWindowRefused, 1, 7,
     u"Команда 1 пакета 7 не выполнена: окно под указателем запущено от имени администратора, и "
     u"Windows не пропускает к нему щелчки. Работа остановлена."},
    // The id as status.txt writes it: its sign, all its digits.
    {"NegativeId", texts::kInputRefused, 12, -45,
     u"Команда 12 пакета -45 не выполнена: Windows не принимает ввод (экран заблокирован, открыт "
     u"запрос UAC или сеанс отключён). Работа остановлена."},
    {"LargestNumbers", texts::kElevatedWindowRefused, 1000000,
     std::numeric_limits<std::int32_t>::max(),
     u"Команда 1000000 пакета 2147483647 не выполнена: окно под указателем запущено от имени "
     u"администратора, и Windows не пропускает к нему щелчки. Работа остановлена."},
};

INSTANTIATE_TEST_SUITE_P(Messages, RefusedCommandMessageTest, ::testing::ValuesIn(kMessageCases),
                         CaseName());

}  // namespace
}  // namespace kursomat::test

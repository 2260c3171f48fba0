// The records the program hands the system or reads from it have the sizes the system expects on
// each width: a header or a packing that differed would show here, not on a user's desktop.

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstddef>

namespace kursomat::windows {
namespace {

constexpr std::size_t OnThisWidth(std::size_t thirtyTwoBit, std::size_t sixtyFourBit) {
    return sizeof(void*) == 4 ? thirtyTwoBit : sixtyFourBit;
}

static_assert(NOTIFYICONDATAW_V1_SIZE == OnThisWidth(152, 168));
static_assert(sizeof(INPUT) == OnThisWidth(28, 40));
static_assert(sizeof(MSLLHOOKSTRUCT) == OnThisWidth(24, 32));
static_assert(sizeof(KBDLLHOOKSTRUCT) == OnThisWidth(20, 24));

}  // namespace
}  // namespace kursomat::windows

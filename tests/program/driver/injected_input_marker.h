#pragma once
// The extra information that the driver's own injected input carries, so that the recorders can
// tell it from the input of the program under test.

#include <windows.h>

namespace kursomat::e2e {

inline constexpr ULONG_PTR kDriverInputMarker = 0x4B55'5253;  // "KURS"

}  // namespace kursomat::e2e

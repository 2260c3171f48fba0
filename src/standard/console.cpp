#include "ports/console.h"

namespace kursomat {

// The terminals of the systems this file serves read UTF-8 bytes: the stream takes them as they
// are.
std::unique_ptr<Console> ConsoleBehind(std::FILE* /*stream*/) {
    return nullptr;
}

}  // namespace kursomat

#pragma once
// The console window behind a standard stream, where there is one: it takes characters, which it
// shows right whatever its code page, while a file or a pipe takes bytes. Each system's folder
// implements it; the build picks the one of the system it builds for.

#include <cstdio>
#include <memory>
#include <string_view>

namespace kursomat {

class Console {
public:
    virtual ~Console() = default;
    // False when the console took not all of it.
    virtual bool Write(std::u16string_view text) = 0;
};

// Null where `stream` goes to a file or a pipe, and where the system's terminals read bytes.
std::unique_ptr<Console> ConsoleBehind(std::FILE* stream);

}  // namespace kursomat

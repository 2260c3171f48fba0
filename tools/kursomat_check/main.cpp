// kursomat-check: says what the program would make of INI.txt and data.xml, changing nothing.

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "kursomat_check/binary_streams.h"
#include "kursomat_check/buffered_output.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/utf8.h"
#include "ports/console.h"

namespace {

int RunWithArguments(const std::vector<std::string>& args) {
    kursomat::check::UseBinaryStandardStreams();
    kursomat::check::BufferedOutput out(stdout, kursomat::ConsoleBehind(stdout));
    kursomat::check::BufferedOutput err(stderr, kursomat::ConsoleBehind(stderr));
    // Notes and prompts reach the reader at once, as the standard error's do.
    err.Stream() << std::unitbuf;
    const int exitCode = kursomat::check::RunCheck(args, out.Stream(), err.Stream());
    out.Flush();
    return exitCode;
}

}  // namespace

#ifdef _WIN32
// The wide entry point, so that file names outside the ANSI code page still arrive whole.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::u16string units;
        for (const wchar_t* c = argv[i]; *c != L'\0'; ++c)
            units.push_back(static_cast<char16_t>(*c));
        args.push_back(kursomat::check::Utf8FromUtf16(units));
    }
    return RunWithArguments(args);
}
#else
int main(int argc, char** argv) {
    return RunWithArguments(std::vector<std::string>(argv + 1, argv + argc));
}
#endif

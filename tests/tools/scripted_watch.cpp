// kursomat-check's watch on a scripted clock, for its examples in the guides and the manual: the
// watched folder's INI.txt and data.xml as they stand on disk when the watch begins, then each
// file of WRITES, named MS.NAME, put in the folder's NAME at MS milliseconds, as a writer would.
// It prints what the tool prints, at once, where the real clock would take the writer's time.
//   scripted_watch WRITES watch [FOLDER] [--for SECONDS] [--format table|tsv]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "fake_files.h"
#include "fake_folder_changes.h"
#include "fake_watch_clock.h"
#include "kursomat_check/arguments.h"
#include "kursomat_check/binary_streams.h"
#include "kursomat_check/file_bytes.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/watch/watch_check.h"
#include "pack/pack_file_reader.h"
#include "text/settings.h"

namespace {

using namespace kursomat;

std::optional<std::string> BytesOnDisk(const std::filesystem::path& path) {
    const check::FileBytes file = check::ReadFileBytes(path.string());
    if (!file.bytes) return std::nullopt;
    return std::string(file.bytes->View());
}

int Watch(const std::filesystem::path& writes, const check::Arguments& arguments, std::ostream& out,
          std::ostream& err) {
    const check::WatchRequest request = check::WatchRequestOf(arguments);
    test::FakeFiles files;
    test::FakeFolderChanges changes;
    test::FakeWatchClock clock;
    files.folder = request.folder;
    for (const std::u16string_view name : {kSettingsFileName, kPackFileName}) {
        if (auto bytes = BytesOnDisk(request.folder / std::filesystem::path(name))) {
            files.Put(name, std::move(bytes));
        }
    }
    for (const auto& write : std::filesystem::directory_iterator(writes)) {
        const std::string fileName = write.path().filename().string();
        const std::size_t dot = fileName.find('.');
        clock.At(std::stoll(fileName.substr(0, dot)),
                 [&files, &changes, name = std::filesystem::path(fileName.substr(dot + 1)),
                  text = BytesOnDisk(write.path())] {
                     files.Put(name.u16string(), text);
                     changes.changed = true;
                 });
    }
    return check::WatchFolder(
        request, files, changes, clock, [] { return false; }, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    check::UseBinaryStandardStreams();
    std::ostringstream out;
    std::ostringstream err;
    int exitCode = check::kExitToolError;
    const std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    const auto parsed = check::ParseArguments(args);
    const auto* arguments = std::get_if<check::Arguments>(&parsed);
    if (argc < 2 || arguments == nullptr || arguments->subcommand != check::Subcommand::Watch) {
        err << "usage: scripted_watch WRITES watch [FOLDER] [--for SECONDS] [--format table|tsv]\n";
    } else {
        exitCode = Watch(argv[1], *arguments, out, err);
    }
    const std::string outBytes = out.str();
    const std::string errBytes = err.str();
    std::fwrite(outBytes.data(), 1, outBytes.size(), stdout);
    std::fwrite(errBytes.data(), 1, errBytes.size(), stderr);
    return exitCode;
}

#pragma once
// The send subcommand: each pack checked as Kursomat would take it, the folder checked as its
// start-up checks it, status.txt created when missing, the folder's turn taken, then the packs
// sent one after another, each line told as it comes.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kursomat_check/arguments.h"
#include "kursomat_check/send/pack_sender.h"

namespace kursomat::check {

struct SendRequest {
    std::filesystem::path folder;
    // Each a label (the file as given, or "-") and its bytes, in order.
    std::vector<std::pair<std::string, std::string>> packs;
    SendWait wait = SendWait::Taken;
    std::optional<std::int64_t> timeoutMilliseconds;
    OutputFormat format = OutputFormat::Table;
};

// Through `ports`; the exit code of the first pack that did not go through, else 0.
int SendPacks(const SendRequest& request, SendPorts ports, std::ostream& out, std::ostream& err);

// The packs and folder named on the command line ("-": `in`, read whole), on this machine.
int SendToLocalFolder(const Arguments& arguments, std::istream& in, std::ostream& out,
                      std::ostream& err);

}  // namespace kursomat::check

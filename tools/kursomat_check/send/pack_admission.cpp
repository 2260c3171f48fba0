#include "kursomat_check/send/pack_admission.h"

#include "kursomat_check/pack/pack_check.h"
#include "kursomat_check/pack/pack_output.h"
#include "kursomat_check/play/simulated_desktop.h"
#include "pack/pack_parser.h"

namespace kursomat::check {
namespace {

bool HasNotes(const PackNotes& notes) {
    return notes.byteOrderMark != ByteOrderMark::None || notes.utf8 || !notes.lines.empty() ||
           notes.loneLineFeeds || !notes.looksFinished;
}

}  // namespace

std::optional<AdmittedPack> AdmitPack(std::string_view label, std::string_view bytes,
                                      std::ostream& err) {
    PackCheck check(bytes);
    CommandList commands;
    for (NumberedCommand numbered; check.Next(numbered);) commands.push_back(numbered.command);
    const PackNotes& notes = check.Notes();
    WritePackNotes(err, label, notes);
    // A run's last id starts at 0, so a pack whose id reads as 0 is never new to it.
    const bool idTaken = check.Id().has_value() && *check.Id() != 0;
    if (!idTaken) {
        err << label
            << ": no pack id that Kursomat takes: the id is missing, not a number, 0 or beyond 32 "
               "bits\n";
    }
    if (!idTaken || HasNotes(notes)) return std::nullopt;
    return AdmittedPack{*check.Id(), DryRunMilliseconds(commands)};
}

}  // namespace kursomat::check

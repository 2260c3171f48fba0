#include "kursomat_check/send/send_output.h"

#include <string>

#include "kursomat_check/text_output.h"

namespace kursomat::check {
namespace {

std::string_view KindName(SendOutcome::Kind kind) {
    switch (kind) {
        case SendOutcome::Kind::Taken:
            return "taken";
        case SendOutcome::Kind::Played:
            return "played";
        case SendOutcome::Kind::Refused:
            return "refused";
        case SendOutcome::Kind::RunEnded:
            return "ended";
        case SendOutcome::Kind::NoAnswer:
            return "no-answer";
        case SendOutcome::Kind::NoProgram:
            return "no-program";
        case SendOutcome::Kind::NotSent:
            return "not-sent";
        case SendOutcome::Kind::Interrupted:
            return "interrupted";
        case SendOutcome::Kind::FolderRefuses:
            break;
    }
    return "folder-refuses";
}

// The way a run ended: status.txt's word, or "start" for a new Start.
std::string_view EndWord(const SendOutcome& outcome) {
    return outcome.ended ? RunEndName(*outcome.ended) : std::string_view("start");
}

std::string WrittenWord(const SendOutcome& outcome) {
    return outcome.written ? "written" : "not-written";
}

std::string Detail(const SendOutcome& outcome) {
    switch (outcome.kind) {
        case SendOutcome::Kind::Taken:
        case SendOutcome::Kind::Played:
        case SendOutcome::Kind::Refused:
            return std::to_string(outcome.start);
        case SendOutcome::Kind::RunEnded:
            return std::string(EndWord(outcome));
        case SendOutcome::Kind::NoAnswer:
        case SendOutcome::Kind::NoProgram:
        case SendOutcome::Kind::Interrupted:
            return WrittenWord(outcome);
        case SendOutcome::Kind::NotSent:
            return outcome.id ? "id-taken" : "notes";
        case SendOutcome::Kind::FolderRefuses:
            break;
    }
    return "-";
}

std::string Sentence(const SendOutcome& outcome) {
    const std::string pack =
        outcome.id ? "pack " + std::to_string(*outcome.id) : std::string("the pack");
    const std::string start = " (start " + std::to_string(outcome.start) + ")";
    const std::string untouched = pack + " not written, data.xml untouched";
    switch (outcome.kind) {
        case SendOutcome::Kind::Taken:
            return pack + " taken" + start;
        case SendOutcome::Kind::Played:
            return pack + " played" + start;
        case SendOutcome::Kind::Refused:
            return "the run ended refused: the desktop refused a command" + start + "; " + pack +
                   " not played";
        case SendOutcome::Kind::RunEnded:
            if (!outcome.ended) {
                return "a new Start came before " + pack + " was done" + start +
                       ": the run it was written for ended";
            }
            return "the run ended (" + std::string(EndWord(outcome)) + ") before " + pack +
                   " was done" + start;
        case SendOutcome::Kind::NoAnswer:
            return outcome.written ? "no answer in time: " + pack + " written, not done"
                                   : "no answer in time: " + untouched;
        case SendOutcome::Kind::NoProgram:
            return "no Kursomat runs in this session: " +
                   (outcome.written ? pack + " written, not done" : untouched);
        case SendOutcome::Kind::NotSent:
            if (outcome.id) {
                return pack +
                       " not sent: status.txt shows it taken already, so Kursomat would never "
                       "play it again";
            }
            return "not sent: Kursomat would not take it as written (see the notes)";
        case SendOutcome::Kind::Interrupted:
            return "interrupted: " +
                   (outcome.written ? pack + " written: Kursomat may still take it" : untouched);
        case SendOutcome::Kind::FolderRefuses:
            break;
    }
    return "the folder refuses our files: " + untouched;
}

}  // namespace

void WriteSendOutcome(std::ostream& out, const SendOutcome& outcome, OutputFormat format) {
    if (format == OutputFormat::Tsv) {
        const std::string id = outcome.id ? std::to_string(*outcome.id) : "-";
        WriteTsvRecord(out, {KindName(outcome.kind), outcome.pack, id, Detail(outcome)});
    } else {
        out << outcome.pack << ": " << Sentence(outcome) << '\n';
    }
    out.flush();
}

}  // namespace kursomat::check

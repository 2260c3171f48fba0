#include "kursomat_check/send/send_outcome.h"

#include "kursomat_check/run_check.h"

namespace kursomat::check {

int ExitCodeOf(SendOutcome::Kind kind) {
    switch (kind) {
        case SendOutcome::Kind::Taken:
        case SendOutcome::Kind::Played:
            return kExitFine;
        case SendOutcome::Kind::Refused:
            return kExitRunRefused;
        case SendOutcome::Kind::RunEnded:
            return kExitRunEnded;
        case SendOutcome::Kind::NoAnswer:
            return kExitNoAnswer;
        case SendOutcome::Kind::NoProgram:
            return kExitNoProgram;
        case SendOutcome::Kind::NotSent:
            return kExitNotSent;
        case SendOutcome::Kind::Interrupted:
            return kExitInterrupted;
        case SendOutcome::Kind::FolderRefuses:
            break;
    }
    return kExitToolError;
}

}  // namespace kursomat::check

#pragma once
// send's one line per pack: a sentence for a person, or a record of tab-separated fields for a
// program: OUTCOME, PACK, ID (or -), then what the outcome tells.

#include <ostream>

#include "kursomat_check/arguments.h"
#include "kursomat_check/send/send_outcome.h"

namespace kursomat::check {

void WriteSendOutcome(std::ostream& out, const SendOutcome& outcome, OutputFormat format);

}  // namespace kursomat::check

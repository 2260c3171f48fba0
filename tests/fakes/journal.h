#pragma once
// One record of what the fakes were asked to do, shared by all of them, so that a test sees the
// order of calls across the platform.

#include <string>
#include <vector>

namespace kursomat::test {

using Journal = std::vector<std::string>;

// Adds `entry` when the fake keeps a journal.
inline void Note(Journal* journal, std::string entry) {
    if (journal != nullptr) journal->push_back(std::move(entry));
}

}  // namespace kursomat::test

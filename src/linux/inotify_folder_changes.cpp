/*
 * Tells whether a folder has changed since the last ask by draining an inotify descriptor. The
 * constructor opens it and adds one watch; if either step fails, descriptor_ is negative and
 * Changed answers true each time.
 */
#include "linux/inotify_folder_changes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace kursomat {

InotifyFolderChanges::InotifyFolderChanges(const std::filesystem::path& folder) {
    // Non-blocking, so that Changed's last read fails on an empty queue instead of waiting for an
    // event.
    descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0) return;
    constexpr std::uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE |
                                      IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                      IN_MOVE_SELF;
    if (inotify_add_watch(descriptor_, folder.c_str(), kEvents) < 0) {
        // Closed here because the destructor skips a negative descriptor.
        close(descriptor_);
        descriptor_ = -1;
    }
}

InotifyFolderChanges::~InotifyFolderChanges() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool InotifyFolderChanges::Changed() {
    if (descriptor_ < 0) return true;
    // Every event waiting is read, so that the next ask tells only of what comes after this one.
    alignas(inotify_event) std::array<char, 4096> events;
    bool changed = false;
    while (read(descriptor_, events.data(), events.size()) > 0) changed = true;
    return changed;
}

}  // namespace kursomat

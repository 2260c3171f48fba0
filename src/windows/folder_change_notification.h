#pragma once
// FolderChanges through a change notification handle.

#include <filesystem>

#include "ports/folder_changes.h"
#include "scoped_handles.h"

namespace kursomat::windows {

class FolderChangeNotification final : public FolderChanges {
public:
    explicit FolderChangeNotification(const std::filesystem::path& folder);

    bool Changed() override;

private:
    // Null when the folder could not be watched: every ask then says changed.
    UniqueNotificationHandle notification_;
};

}  // namespace kursomat::windows

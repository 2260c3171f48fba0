#include "folder_change_notification.h"

namespace kursomat::windows {

FolderChangeNotification::FolderChangeNotification(const std::filesystem::path& folder) {
    constexpr DWORD kChanges =
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
    const HANDLE handle = FindFirstChangeNotificationW(folder.c_str(), FALSE, kChanges);
    if (handle != INVALID_HANDLE_VALUE) notification_.reset(handle);
}

bool FolderChangeNotification::Changed() {
    if (!notification_) return true;
    if (WaitForSingleObject(notification_.get(), 0) != WAIT_OBJECT_0) return false;
    // Armed again before the caller looks: a change from now on signals the handle anew.
    if (!FindNextChangeNotification(notification_.get())) notification_.reset();
    return true;
}

}  // namespace kursomat::windows

#include "windows/tray_pictures.h"

#include "windows/handle_cast.h"
#include "windows/resource_ids.h"

namespace kursomat::windows {
namespace {

// At the size the notification area asks for; the 16-pixel picture is scaled to it.
UniqueIcon LoadSmallIcon(HINSTANCE instance, int id) {
    const int side = GetSystemMetrics(SM_CXSMICON);
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
}

}  // namespace

TrayPictures::TrayPictures(HINSTANCE instance)
    : stopped_(LoadSmallIcon(instance, KURSOMAT_ICON_STOPPED)),
      running_(LoadSmallIcon(instance, KURSOMAT_ICON_RUNNING)) {}

IconHandle TrayPictures::stoppedIcon() const {
    return ToIconHandle(stopped_.get());
}

IconHandle TrayPictures::runningIcon() const {
    return ToIconHandle(running_.get());
}

}  // namespace kursomat::windows

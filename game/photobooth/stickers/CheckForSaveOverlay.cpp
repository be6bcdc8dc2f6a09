#include "game/photobooth/stickers/CheckForSaveOverlay.h"

#include "engine/ui/Button.h"

namespace Zorvex::Project {

void CheckForSaveOverlay::SetParts(const Parts& parts) {
    _confirmButton = parts.confirmButton;
    _cancelButton = parts.cancelButton;
}

void CheckForSaveOverlay::OnClickConfirm() {}
void CheckForSaveOverlay::OnClickCancel() {}
void CheckForSaveOverlay::OnViewCreate() {}
void CheckForSaveOverlay::OnViewDestroy() {}

} // namespace Zorvex::Project

/*
 * Copies the camera clear colour of the theme it is handed onto a 3D renderer in the UI, finding
 * that renderer afresh at each change.
 */
#include "game/avatar/themes/AvatarRoomThemeModelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/themes/AvatarRoomTheme.h"

namespace Zorvex::Project {

void AvatarRoomThemeModelView::SetModelView(Engine::ObjectRenderer3D* view) { _view = view; }

Engine::ObjectRenderer3D* AvatarRoomThemeModelView::TargetView() const {
    if (Engine::ObjectRenderer3D* view = _view.Get()) return view;
    return GetComponent<Engine::ObjectRenderer3D>();
}

void AvatarRoomThemeModelView::OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) {
    Engine::ObjectRenderer3D* view = TargetView();
    // A null theme or a missing renderer leaves the earlier colour in place.
    if (newTheme && view) view->SetBackgroundColor(newTheme->avatarCamClearColor);
}

} // namespace Zorvex::Project

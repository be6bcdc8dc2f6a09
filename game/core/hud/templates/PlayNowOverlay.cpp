/*
 * Builds the standard overlay: PlayNowHud makes its pieces under a new view root and the view
 * component added there is wired to them. The empty layout means the defaults, so joystick and
 * power button but no kick, free power or direction buttons.
 */
#include "engine/core/Scene.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/hud/templates/HudBuilders.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

Engine::SceneObject& HudBuilders::PlayNowOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "PlayNowOverlay");
    const PlayNowHud::Parts parts = PlayNowHud::Build(scene, root, {});
    PlayNowHud::Wire(*root.AddComponent<PlayNowOverlayView>(), parts);
    return root;
}

} // namespace Zorvex::Project

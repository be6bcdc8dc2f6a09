#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/RunningTutorialOverlayView.h"
#include "game/games/tutorials/templates/TutorialHud.h"
#include "game/games/tutorials/templates/TutorialsBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <array>

namespace Zorvex::Project {

namespace {

// Small enough that the demonstration's pushes of the stick (about 100 units) look like a real push.
constexpr float JoystickSize = 400.0f;
constexpr float JoystickInset = 90.0f;
// Above the joystick, pointing down at it.
constexpr glm::vec2 StickHint{JoystickInset + JoystickSize * 0.5f, JoystickInset + JoystickSize + 130.0f};

} // namespace

// The joystick in the bottom-left corner with a thumb resting on its stick, under the tutorial HUD.
Engine::SceneObject& TutorialsBuilders::RunningTutorialScreen(Engine::Scene& scene) {
    using namespace UI::Build;
    using Pictures = AssetPaths::Tutorials;
    Engine::SceneObject& root = ViewRoot(scene, "RunningTutorialScreen");
    Engine::OnScreenJoystick& joystick = PlayNowHud::BuildJoystick(scene, root, JoystickSize);
    joystick.GetTransform().SetLocalScale(glm::vec3(1.0f));
    // The thumb's tip on the stick's middle, the rest of it below and to the right, as a right hand holds a phone.
    Engine::Image& thumb = ImagePanel(scene, "ThumbIcon", &joystick.Stick()->GetTransform(),
                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.85f}, {0, 0}, {200, 300}}, Palette::Text);
    thumb.SetSprite(scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(Pictures::ThumbIcon));
    thumb.SetRaycastTarget(false);
    thumb.SetPreserveAspect(true);

    const std::array<Templates::TutorialInstruction, 4> screens{{
        {"WATCH! PUSHING THE STICK MAKES THE RUNNER RUN.", Pictures::StickPicture, std::nullopt},
        {"YOUR TURN! PUSH THE STICK UP AND RUN TO THE END ZONE.", Pictures::StickPicture, StickHint},
        {"WATCH! STEER AROUND THE TACKLERS.", Pictures::DodgePicture, std::nullopt},
        {"YOUR TURN! RUN AROUND THE TACKLERS TO THE END ZONE.", Pictures::DodgePicture, StickHint},
    }};
    const BaseTutorialOverlayView::Elements elements = Templates::BuildTutorialHud(scene, root, screens);
    auto* view = root.AddComponent<RunningTutorialOverlayView>();
    view->SetElements(elements);
    view->SetRunningElements(&joystick, &thumb.GetSceneObject());
    return root;
}

} // namespace Zorvex::Project

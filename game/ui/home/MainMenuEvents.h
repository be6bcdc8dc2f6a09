#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneService.h"

namespace Zorvex::Project::UI {

// What the home screen tells the rest of the scene: shown each time a home screen starts, closed
// when one is destroyed (the stadium's dance tile follows them). Shared by every home screen of
// the scene.
class MainMenuEvents final : public Engine::SceneService {
public:
    Engine::Event<void()> OnMainMenuShown;
    Engine::Event<void()> OnMainMenuClosed;
};

} // namespace Zorvex::Project::UI

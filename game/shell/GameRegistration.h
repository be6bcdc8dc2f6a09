#pragma once

namespace Engine {
class ResourceStore;
}

namespace Zorvex::Project {

class ChallengeControllerRegistry;

// What a game folder's registration unit is handed when the game starts: where its controller
// builders (by challenge type) and its templates go.
struct GameRegistration {
    ChallengeControllerRegistry& controllers;
    Engine::ResourceStore& templates;
};

} // namespace Zorvex::Project

#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Zorvex::Project::MyRoomBuild {

// "UI/Screens/AvatarScreen": the room with the player's avatar above a strip of costume
// thumbnails, the top row of buttons, the mystery box and the two first-time callouts.
Engine::SceneObject& BuildAvatarScreen(Engine::Scene& scene);

} // namespace Zorvex::Project::MyRoomBuild

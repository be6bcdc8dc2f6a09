#pragma once

#include <string_view>

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project {

class AvatarRoom;

namespace UI::Build {
struct Placement;
}

// Registers this folder's templates under their paths, each unless one is registered there already,
// and builds the room element that the my-room screen's template places.
class AvatarRoomTemplates {
public:
    AvatarRoomTemplates() = delete;

    // The tile the theme selector fills its list with.
    static constexpr std::string_view ThemeSelectorTilePath = "UI/Items/AvatarThemeSelector";
    // The placeholder suite model (walls, floor, trim and logo board taking the room colours).
    static constexpr std::string_view SuitePath = "3D/Rooms/VIPSuite";
    // What the room element draws: the suite, the avatar's spawner and the mirror's copy.
    static constexpr std::string_view RoomSetPath = "3D/Rooms/AvatarRoomSet";

    static void Register(Engine::ResourceStore& store);

    static Engine::SceneObject& BuildAvatarThemeSelectorOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildAvatarThemeSelector(Engine::Scene& scene);
    static Engine::SceneObject& BuildVIPSuite(Engine::Scene& scene);
    static Engine::SceneObject& BuildAvatarRoomSet(Engine::Scene& scene);

    // The room as a UI element under `parent`: a 3D-object-in-UI view of the room set, drawn every
    // frame, its background following the room theme, with the touch area that turns the avatar.
    static AvatarRoom& BuildRoomView(Engine::Scene& scene, Engine::Transform* parent, const UI::Build::Placement& placement);
};

} // namespace Zorvex::Project

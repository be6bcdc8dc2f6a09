#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ObjectRenderer3D;
class SceneObject;
class Text;
}

namespace Zorvex::Project {

class AvatarCustom;
class AvatarSpawner;

// The my-room screen's room: the avatar's spawner, and further spawners whose avatars copy it (the
// mirrored copies), kept in step on every costume, team and colour change. Missing parts are skipped.
class AvatarRoom : public Engine::Component {
public:
    struct Parts {
        AvatarSpawner* avatarSpawner = nullptr;
        std::vector<AvatarSpawner*> avatarRenderers;
        Engine::SceneObject* normalView = nullptr;
        Engine::SceneObject* renderView = nullptr;
        Engine::Text* filename = nullptr;
    };
    void SetParts(const Parts& parts);
    // A room drawn through a 3D-object-in-UI renderer: each time it makes its target, the spawner
    // becomes the target's "AvatarSpawner" and the copies every other spawner in it.
    void SetModelView(Engine::ObjectRenderer3D* view);
    Engine::ObjectRenderer3D* ModelView() const;

    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void ShowRenderView(bool e);
    // A new avatar in `costume` (with the selected team) from the spawner, then from every copy.
    void SwapCostume(const std::string& costume);
    void SetTeam(const std::string& team);
    void SetSkinTone(const Engine::Color& color);
    void SetHairColor(const Engine::Color& color);
    void SetFilename(std::string_view filename);
    // Nothing to store: the costume is stored by the catalogue.
    void Save() {}

    // The spawner's current avatar.
    AvatarCustom* Avatar() const;
    AvatarSpawner* Spawner() const;
    const std::vector<Engine::Ref<AvatarSpawner>>& MirrorSpawners() const { return _avatarRenderers; }
    const std::string& CurrentCostume() const { return _currentCostume; }

private:
    void BindToTarget();

    Engine::Ref<Engine::ObjectRenderer3D> _modelView;
    Engine::Ref<AvatarSpawner> _avatarSpawner;
    std::vector<Engine::Ref<AvatarSpawner>> _avatarRenderers;
    Engine::Ref<Engine::SceneObject> _normalView;
    Engine::Ref<Engine::SceneObject> _renderView;
    Engine::Ref<Engine::Text> _filename;
    std::string _currentCostume = "Generic_Boy";
};

} // namespace Zorvex::Project

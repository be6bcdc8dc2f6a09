#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

// Dresses the avatar that the 3D-object-in-UI renderer on the same object instantiates in the
// player's stored look, each time the renderer makes its target, and binds it to an avatar
// animation player on the same object.
class PlayerAvatarRenderer : public Engine::Component {
public:
    const std::string& CurrentCostume() const { return _currentCostume; }

    // Dresses the target's avatar with the player's look; a plain redraw follows in every case.
    void Refresh();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _currentCostume = "Ninja";
    Engine::Ref<Engine::ObjectRenderer3D> _objectThreeDee;
};

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Ref.h"
#include "game/avatar/themes/AvatarRoomThemeElement.h"

#include <memory>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

// A 3D-object-in-UI renderer following the room theme: its background colour.
class AvatarRoomThemeModelView final : public AvatarRoomThemeElement {
public:
    // The renderer it dresses; the one on its own object when not set.
    void SetModelView(Engine::ObjectRenderer3D* view);

    void OnThemeChanged(const std::shared_ptr<const AvatarRoomTheme>& newTheme) override;

private:
    Engine::ObjectRenderer3D* TargetView() const;

    Engine::Ref<Engine::ObjectRenderer3D> _view;
};

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

class AvatarCustom;

// One costume shown through a 3D-object-in-UI renderer among its children, in the selected team and
// the stored colours (the first-run look selection's two previews). Without stored colours it shows
// the costume's default swatch: index 6 for "Generic_Boy", else index 2.
class CostumePreviewButton : public Engine::Component {
public:
    Engine::Event<void(CostumePreviewButton&)> OnCostumeButtonCallback;

    const std::string& Costume() const { return _costume; }
    Engine::ObjectRenderer3D* Object3D();
    // The dressed avatar; dresses it first when there is none yet.
    AvatarCustom* GetCustomAvatar();

    void SetCostume(const std::string& costume);
    void UpdateAvatar();
    void SetExpression(int32_t expression);
    void ForceUpdate();
    // Switches the renderer off and on again: a fresh target, dressed again.
    void ForceRefreshComponent();
    void OnCostumeButtonSelected();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _costume = "Generic_Boy";
    Engine::Ref<Engine::ObjectRenderer3D> _uiRenderer;
    Engine::Ref<AvatarCustom> _customAvatar;
};

} // namespace Zorvex::Project

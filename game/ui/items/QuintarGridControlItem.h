#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/Conference.h"
#include "game/ui/items/AnimatingGridControlItem.h"

namespace Zorvex::Project::UI::Controls {

// A tile that shows the picture of the player's conference (the template's value without a team).
class QuintarGridControlItem : public AnimatingGridControlItem {
public:
    Conference conference = Conference::None;

    void SetConferenceImages(Engine::SceneObject* perrikImage, Engine::SceneObject* ulmarImage) {
        _perrikImage = perrikImage;
        _ulmarImage = ulmarImage;
    }

protected:
    void OnControlCreate() override;

private:
    Engine::Ref<Engine::SceneObject> _perrikImage;
    Engine::Ref<Engine::SceneObject> _ulmarImage;
};

} // namespace Zorvex::Project::UI::Controls

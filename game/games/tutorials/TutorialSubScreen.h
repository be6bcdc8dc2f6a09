#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Zorvex::Project {

// One instruction screen of a tutorial HUD: its dialog slides in to a point on one side and out
// again, 0.4 s each way with an ease-in-out; a few objects (a hint, an arrow) can be hidden once the
// player has acted on them.
class TutorialSubScreen : public Engine::Component {
public:
    enum class Direction { Left = 0, Right = 1 };

    static constexpr float SLIDE_SECONDS = 0.4f;
    // How far past its resting place the dialog slides out.
    static constexpr float SLIDE_OUT_DISTANCE = 300.0f;

    // Template settings.
    struct Elements {
        std::vector<Engine::SceneObject*> objectsToHide;
        Direction direction = Direction::Right;
        // The part that slides, and the places it slides in to (anchored like the dialog).
        Engine::RectTransform* dialog = nullptr;
        Engine::RectTransform* rightPoint = nullptr;
        Engine::RectTransform* leftPoint = nullptr;
    };
    void SetElements(const Elements& elements);

    // Remembers the dialog's place again (the position is not used).
    void Init(glm::vec2 position = {});
    // The dialog slides to the point of its direction; then the callback (at once without a dialog).
    void TransitionIn(Engine::Delegate<void()> callback = {});
    // The dialog slides 300 past where it rested at creation, on its direction's side; then the callback.
    void TransitionOut(Engine::Delegate<void()> callback = {});
    void HideObjects();
    bool ObjectsHidden() const { return _objectsHidden; }
    Engine::RectTransform* Dialog() const { return _dialog.Get(); }
    glm::vec2 StartingPos() const { return _startingPos; }

    void OnCreate() override;

private:
    void Slide(float toX, Engine::Delegate<void()> callback);

    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToHide;
    Direction _direction = Direction::Right;
    Engine::Ref<Engine::RectTransform> _dialog;
    Engine::Ref<Engine::RectTransform> _rightPoint;
    Engine::Ref<Engine::RectTransform> _leftPoint;
    glm::vec2 _startingPos{0.0f};
    bool _objectsHidden = false;
};

} // namespace Zorvex::Project

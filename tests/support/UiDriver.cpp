/*
 * Plays taps and drags by injecting touches into a test scene's input and stepping its frames.
 * Both forms of Tap end in the one that takes a finder, which waits through RunUntil for a still,
 * reachable target before it touches anything. Each injected touch phase is followed by one Step,
 * so the scene runs a frame between a press, a move and a lift.
 */
#include "tests/support/UiDriver.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/TapProbe.h"

#include <gtest/gtest.h>

namespace TestSupport {

glm::vec2 UiDriver::Centre(const Engine::SceneObject& element) { return Engine::TapProbe::Centre(element); }

bool UiDriver::Tappable(const Engine::SceneObject& element) const { return Engine::TapProbe::Reaches(_test.GetScene(), element); }

Engine::SceneObject* UiDriver::Find(const std::string& nameOrPath) const { return _test.GetScene().Find(nameOrPath); }

bool UiDriver::Tap(const std::function<Engine::SceneObject*()>& find, const std::string& what, int maxFrames) {
    // Tappable in two frames running at the same place: a view just pushed is still settling under
    // its stack, and a finger lifted somewhere else than it went down is no tap.
    Engine::SceneObject* element = nullptr;
    Engine::ObjectId seen;
    glm::vec2 seenAt{0, 0};
    const bool found = _test.RunUntil(
        [&] {
            // Looked up anew on each check, so an element replaced while waiting is picked up; the
            // id, not the pointer, tells whether it is still the same one.
            element = find();
            if (!element || !Tappable(*element)) {
                // A miss forgets the last sighting, so the two good frames must follow each other.
                seen = {};
                return false;
            }
            const glm::vec2 at = Centre(*element);
            const bool settled = seen == element->Id() && at == seenAt;
            seen = element->Id();
            seenAt = at;
            return settled;
        },
        maxFrames, "a tappable " + what);
    if (!found) return false;
    const glm::vec2 at = Centre(*element);
    _test.Input().InjectTouch(0, Engine::TouchPhase::Began, at);
    _test.Step();
    _test.Input().InjectTouch(0, Engine::TouchPhase::Ended, at);
    _test.Step();
    return true;
}

bool UiDriver::Tap(const std::string& nameOrPath, int maxFrames) {
    return Tap([this, nameOrPath] { return Find(nameOrPath); }, nameOrPath, maxFrames);
}

void UiDriver::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    _test.Input().InjectTouch(0, Engine::TouchPhase::Began, from);
    _test.Step();
    // Starts at 1 because the finger already went down at `from`: 4 frames give a quarter, half,
    // three quarters and then exactly `to`.
    for (int i = 1; i <= frames; ++i) {
        _test.Input().InjectTouch(0, Engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        _test.Step();
    }
    _test.Input().InjectTouch(0, Engine::TouchPhase::Ended, to);
    _test.Step();
}

} // namespace TestSupport

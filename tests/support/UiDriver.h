#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "tests/support/TestScene.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>

namespace TestSupport {

// Plays the UI as a player does: finds an element, waits until a tap at its centre would reach it
// (active, interactable, the top hit there), then taps it.
class UiDriver {
public:
    explicit UiDriver(TestScene& test) : _test(test) {}

    // The centre of an element of an overlay canvas, in screen pixels.
    static glm::vec2 Centre(const Engine::SceneObject& element);
    // Whether a tap at the element's centre would reach it (or a child of it) and, when it is a
    // selectable control, whether that control takes input now.
    bool Tappable(const Engine::SceneObject& element) const;

    // The first active object of that name or path ("Screen/Panel/Play") in the scene.
    Engine::SceneObject* Find(const std::string& nameOrPath) const;

    // Steps until `find` answers an element that stays tappable at one place for two frames, then taps it and steps two frames (the touch
    // begins in one frame and ends in the next). A test failure naming `what` when `maxFrames` run
    // out first.
    bool Tap(const std::function<Engine::SceneObject*()>& find, const std::string& what, int maxFrames = 600);
    bool Tap(const std::string& nameOrPath, int maxFrames = 600);

    // A finger down at `from`, moved in `frames` equal steps to `to`, lifted there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames);

private:
    TestScene& _test;
};

} // namespace TestSupport

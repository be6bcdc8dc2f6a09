/*
 * Keeps a vector of orientation settings as a service of the active scene and copies the chosen
 * setting to that scene's screen. Push and Pop change the vector first and call Apply second,
 * while Peek and Count leave the screen alone. Initialize is an ordinary Push of the base setting,
 * so calling it twice adds two entries.
 */
#include "framework/utils/ScreenOrientationStack.h"

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "framework/Errors.h"

#include <vector>

namespace Zorvex::Tandrel {

namespace {

constexpr const char* EmptyStackMessage = "The screen orientation stack is empty: Initialize has not run";

// One stack per scene, as each scene has its own screen.
struct OrientationStack {
    std::vector<ScreenOrientationSettings> settings;
};

// Looked up afresh on each call, so making another scene active also switches to that scene's
// stack.
std::vector<ScreenOrientationSettings>& Stack() { return Engine::Scene::Active().Service<OrientationStack>().settings; }

void Apply(const ScreenOrientationSettings& settings) {
    Engine::Screen& screen = Engine::Scene::Active().Service<Engine::Screen>();
    screen.SetOrientation(settings.orientation);
    screen.autorotateToLandscapeLeft = settings.autoRotateToLandscapeLeft;
    screen.autorotateToLandscapeRight = settings.autoRotateToLandscapeRight;
    screen.autorotateToPortrait = settings.autoRotateToPortrait;
    screen.autorotateToPortraitUpsideDown = settings.autoRotateToPortraitUpsideDown;
}

} // namespace

void ScreenOrientationStack::Initialize() { Push(LandscapeOnly); }

void ScreenOrientationStack::Push(const ScreenOrientationSettings& settings) {
    Stack().push_back(settings);
    Apply(settings);
}

void ScreenOrientationStack::Pop() {
    auto& stack = Stack();
    if (stack.empty()) throw InvalidOperationError(EmptyStackMessage);
    // After Initialize and one Push the size is 2: the first Pop leaves 1 and reapplies the base,
    // a second one returns here.
    if (stack.size() == 1) return;
    stack.pop_back();
    Apply(stack.back());
}

// The reference points into the vector, so a later Push or Pop can invalidate it; copy the setting
// to keep it.
const ScreenOrientationSettings& ScreenOrientationStack::Peek() {
    const auto& stack = Stack();
    if (stack.empty()) throw InvalidOperationError(EmptyStackMessage);
    return stack.back();
}

int ScreenOrientationStack::Count() { return static_cast<int>(Stack().size()); }

} // namespace Zorvex::Tandrel

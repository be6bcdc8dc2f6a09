/*
 * Adds up frames and their time steps, and once a span is long enough turns them into a rate,
 * shows it and starts counting again from zero.
 */
#include "game/ui/widgets/FPSCounterUI.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

void FPSCounterUI::OnCreate() {
    _text = GetComponent<Engine::Text>();
    if (!GetScene().Service<Engine::Application>().IsDevelopmentBuild()) GetSceneObject().SetActive(false);
}

void FPSCounterUI::OnUpdate() { CountFrame(Engine::Time::DeltaTime()); }

void FPSCounterUI::CountFrame(float deltaTime) {
    ++_frameCount;
    _elapsedTime += deltaTime;
    // Past this line the time is above SampleSeconds, so the division can't meet a zero. 31 frames
    // in 0.51 s give 60.78, shown as 60.8.
    if (_elapsedTime <= SampleSeconds) return;
    // One decimal, halves away from zero.
    _frameRate = std::round(static_cast<double>(_frameCount) / static_cast<double>(_elapsedTime) * 10.0) / 10.0;
    _frameCount = 0;
    _elapsedTime = 0.0f;
    if (Engine::Text* text = _text.Get()) text->SetText(fmt::format("FPS: {}", _frameRate));
}

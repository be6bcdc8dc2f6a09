/*
 * On the scene's input phase, starts a new frame of its Input under the scene's own frame count;
 * the static accessors reach that Input through InputSystem.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Engine {

InputSystem::InputSystem(Scene& scene) : _scene(scene), _input(&scene.Service<Input>()) {
    scene.SubscribePhase(FramePhase::Input, *this);
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) _input->BeginFrame(_scene.GetTime().frameCount());
}

Input& Input::Current() { return Of(Scene::Active()); }

Input& Input::Of(Scene& scene) { return scene.Service<InputSystem>().Get(); }

} // namespace Engine

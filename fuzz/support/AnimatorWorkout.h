#pragma once

#include <memory>

namespace Engine {
class AnimatorController;
}

namespace KorvoFuzz {

// Plays a controller that loaded on a fresh headless scene, the way game code drives animators:
// every parameter set, short frames and very long ones, every state played, the speed changed.
// What loads must also play: a step that hangs or a time that is not a number is a fault.
class AnimatorWorkout {
public:
    static void Run(std::shared_ptr<Engine::AnimatorController> controller);
};

} // namespace KorvoFuzz

#pragma once

#include "game/data/constants/UserDefines.h"
#include "game/data/records/Guid.h"

#include <memory>
#include <string>

namespace Engine {
class AnimationClip;
class Sprite;
}

namespace Zorvex::Project {

// A touchdown dance move: its clip, the cinematic camera that films it, whether the dancer holds
// a football, and the picture of a dance picker.
struct DanceMove {
    // An empty name and a fresh random identifier (from the active scene's "Guid" random stream;
    // the empty identifier when no scene is active).
    DanceMove();

    std::string name;
    Guid guid;
    std::shared_ptr<Engine::AnimationClip> animationClip;
    VirtualCameraTypes cameraAngle = VirtualCameraTypes::DanceCreator;
    bool usesFootballProp = false;
    std::shared_ptr<Engine::Sprite> icon;
};

} // namespace Zorvex::Project

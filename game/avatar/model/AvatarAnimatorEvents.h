#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string_view>

namespace Zorvex::Project {

// Put on every costume root by AvatarCustom, so the completion event that ends each clip of the
// avatar's animator reaches code as a plain callback. Made new with every costume: listeners of an
// old costume hear nothing from the next one.
class AvatarAnimatorEvents : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    // Called by the clip event "OnAnimationCompleted"; raises OnAnimationDonePlaying.
    void OnAnimationCompleted();

    Engine::Event<void()> OnAnimationDonePlaying;

    bool OnAnimationEvent(std::string_view name, const Engine::AnimationEvent& e) override;
};

} // namespace Zorvex::Project

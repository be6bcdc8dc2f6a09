#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace Engine {

// Hears the animator on the same object: `AnimationFinished` is raised with the state's name each
// time a non-looping state reaches the end of its clip (once per entry into the state). A fresh
// component has no listeners, so replacing it drops every old subscription.
class AnimatorEvents : public Component {
public:
    Event<void(const std::string&)> AnimationFinished;
};

} // namespace Engine

#pragma once

#include "engine/core/Component.h"

namespace Zorvex::Tandrel {

// The display's scale factor for UI sizes; desktop pixels are taken as they are.
class DeviceDisplay : public Engine::Component {
public:
    static constexpr float scaleFactor = 1.0f;
};

} // namespace Zorvex::Tandrel

#pragma once

#include "engine/core/Component.h"
#include "engine/image/Sprite.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project::UI {

// Picks the picture of a drive's ending for the image on its own object.
class ChallengeIcons : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> passingSprite;
    std::shared_ptr<Engine::Sprite> runningSprite;
    std::shared_ptr<Engine::Sprite> fieldGoalSprite;
    std::shared_ptr<Engine::Sprite> interceptionSprite;

    // "TOUCHDOWN" passing, "FIELD_GOAL" field goal, "INTERCEPTION" interception, anything else
    // running; nothing without an image.
    void SetIconForType(std::string_view type);
};

} // namespace Zorvex::Project::UI

/*
 * Maps the name of a drive's ending to one of four sprites and puts it on the object's Image.
 */
#include "game/ui/arcade/ChallengeIcons.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Zorvex::Project::UI {

void ChallengeIcons::SetIconForType(std::string_view type) {
    Engine::Image* image = GetSceneObject().GetComponent<Engine::Image>();
    if (!image) return;
    // The match is exact and case-sensitive, so "touchdown" or an empty string gets the running
    // sprite.
    if (type == "TOUCHDOWN")
        image->SetSprite(passingSprite);
    else if (type == "FIELD_GOAL")
        image->SetSprite(fieldGoalSprite);
    else if (type == "INTERCEPTION")
        image->SetSprite(interceptionSprite);
    else
        image->SetSprite(runningSprite);
}

} // namespace Zorvex::Project::UI

/*
 * Hands the resource store the AnimationBall builder function under the path constant
 * PlayerTouchdownCelebration declares, so the registered key is the celebration's own.
 */
#include "game/core/celebration/templates/CelebrationTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

void CelebrationTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, PlayerTouchdownCelebration::FootballPropTemplate, &CelebrationTemplates::AnimationBall);
}

} // namespace Zorvex::Project

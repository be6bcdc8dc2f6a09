/*
 * Offers the Register hook for this folder's templates; it adds nothing to the store.
 */
#include "game/avatar/animation/templates/AvatarAnimationTemplates.h"

#include "engine/resources/ResourceStore.h"

namespace Zorvex::Project {

void AvatarAnimationTemplates::Register([[maybe_unused]] Engine::ResourceStore& store) {}

} // namespace Zorvex::Project

/*
 * Draws a random yard line for each play, builds the play there and keeps it as the shared current
 * one until the next replaces it or Reset releases it.
 */
#include "game/games/interception/InterceptionFactory.h"

#include "engine/core/Random.h"

namespace Zorvex::Project {

std::shared_ptr<InterceptionPlay> InterceptionFactory::GeneratePlay() {
    const int start = Engine::Random::Stream(RandomStream).Range(MIN_START_YARD, MAX_START_YARD_EXCLUSIVE);
    auto play = std::make_shared<InterceptionPlay>(start);
    SetSharedCurrentPlay(play);
    return play;
}

void InterceptionFactory::Reset() { ReleaseCurrentPlay(); }

} // namespace Zorvex::Project

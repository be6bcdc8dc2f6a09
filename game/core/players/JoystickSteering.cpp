/*
 * Turns the two input axes into a movement command for the given runner, using his own destination
 * and stop methods so that his routines and animation state follow the stick.
 */
#include "game/core/players/JoystickSteering.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "game/core/players/Player.h"

namespace Zorvex::Project {

bool JoystickSteering::Steer(Player& runner) {
    const Engine::NavAgent* agent = runner.Agent();
    if (runner.useExternalMovement() || !agent || !agent->IsEnabled()) return false;
    const Engine::Input& input = Engine::Input::Current();
    // Half stick across at speed modifier 0.5 aims 0.5 x 10 x 0.5 = 2.5 units to the side.
    const glm::vec3 move = glm::vec3(input.GetAxis(Player::HORIZONTAL_INPUT) * INPUT_DESTINATION_SCALE, 0.0f,
                                     input.GetAxis(Player::VERTICAL_INPUT) * INPUT_DESTINATION_SCALE) *
                           runner.speedModifier();
    if (move != glm::vec3(0.0f)) {
        runner.SetFixedDestination(runner.GetTransform().Position() + move);
    } else {
        runner.StopNavigation();
    }
    runner.SetSpeedModifier(1.0f);
    return true;
}

} // namespace Zorvex::Project

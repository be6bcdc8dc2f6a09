#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Zorvex::Project {

// What the menus need of the coin-rain effect: coins fly from a world point to the coin counter
// (or to a given end point), each crediting its share of the amount as it lands. The shared one
// lives in the UI canvas; the coin shower of the screens derives from this.
class ICoinShower : public Engine::Component {
public:
    // To the coin counter, which slides in before the rain and out after it.
    virtual void MakeItRain(int32_t value, const glm::vec3& startPosition) = 0;
    // To `endPosition`; the counter does not move.
    virtual void MakeItRain(int32_t value, const glm::vec3& startPosition, const glm::vec3& endPosition) = 0;
    // True while any coin of this shower is flying.
    virtual bool IsAnimatingCoinShower() const = 0;
    // Slides the coin counter on or off the screen.
    virtual void ShowCurrencyControl(bool show) = 0;
};

} // namespace Zorvex::Project

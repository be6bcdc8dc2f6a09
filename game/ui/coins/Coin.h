#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Zorvex::Project::UI {

class CoinShower;

// One coin of a coin rain: flies to a point, fading out on the way, and credits its value to the
// balance as it lands; deactivating itself then hands it back to its shower's pool.
class Coin : public Engine::Component {
public:
    // Set by the coin template.
    void SetImage(Engine::Image* image) { _image = image; }

    int32_t CoinValue() const { return _coinValue; }
    void SetCoinValue(int32_t value) { _coinValue = value; }
    // The shower told of the landing, so it knows what it still owes.
    void SetOwner(CoinShower* owner);

    // Flies to the world position over `animationTime` (in-out exponential) while fading to clear.
    void Animate(const glm::vec3& targetPosition, float animationTime);
    // The image's alpha, keeping its colour.
    void UpdateAlpha(float alpha);

private:
    void Land();

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<CoinShower> _owner;
    Engine::TweenHandle _fade;
    int32_t _coinValue = 0;
};

} // namespace Zorvex::Project::UI

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerReceiver.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class Collider;
class Material;
class Renderer;
}

namespace Zorvex::Project {

// One belt of a row: shown or hidden by its layout digit, turned to push up-field (+z), sideways
// (+x or -x) or back (-z) in world terms, its arrows scrolling while it runs. While it runs, every
// player standing in its trigger volume is handed this belt's direction and speed for the frame.
class ConveyorBelt : public Engine::Component, public Engine::ITriggerReceiver {
public:
    static constexpr float CONVEYORBELT_SPEED_TO_TEXTURESCROLL_RATIO = 10.0f;

    // World units a second; the template may set another.
    float ConveyorBeltSpeed = 5.0f;

    // The belt's looks for each way it runs. Each belt has its own three (the template makes them),
    // so scrolling one belt's arrows leaves the others as they are.
    void SetMaterials(std::shared_ptr<Engine::Material> up, std::shared_ptr<Engine::Material> side,
                      std::shared_ptr<Engine::Material> down);

    // A layout digit: 0 (or anything not 1 to 9) hides the belt; 1 to 4 show it running up-field,
    // to +x, back or to -x; 5 to 9 show it facing up-field with its look unchanged.
    void Setup(int digit);
    void SetDirection(int digit);
    void SetEnable(bool enabled) { _enabled = enabled; }
    bool IsRunning() const { return _enabled; }
    // The way it pushes (its world forward).
    glm::vec3 Direction() const;
    float TextureScrollSpeed() const { return _textureScrollSpeed; }
    Engine::Renderer* BeltRenderer() const;

    // A collider staying in the volume: its player (on it or a parent) gets this belt's push.
    void CheckCollision(const Engine::Collider& collider);

    // A layout character as a digit: anything but '0' to '9' counts as 0.
    static int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

    void OnFixedUpdate() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void FindRenderer();

    std::shared_ptr<Engine::Material> _upMaterial;
    std::shared_ptr<Engine::Material> _sideMaterial;
    std::shared_ptr<Engine::Material> _downMaterial;
    Engine::Ref<Engine::Renderer> _renderer;
    float _textureScrollSpeed = 0.0f;
    bool _enabled = false;
};

} // namespace Zorvex::Project

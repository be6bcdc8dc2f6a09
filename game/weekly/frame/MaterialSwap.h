#pragma once

#include "engine/core/Ref.h"
#include "framework/RoutineHandler.h"

#include <memory>
#include <vector>

namespace Engine {
class Component;
class Material;
class Renderer;
}

namespace Zorvex::Project {

// Puts another material on every slot of a figure's renderers and their own back: a hit flash for
// a moment (the glue runner's struggle, a giant's knock-down) or, switched on and off, a blink.
// The renderers' own materials are those they had when Capture ran.
class MaterialSwap {
public:
    explicit MaterialSwap(Engine::Component& host);

    void Capture(const std::vector<Engine::Renderer*>& renderers);
    // `other` on every slot, or the renderers' own materials back.
    void Show(bool other);
    void SetOther(std::shared_ptr<Engine::Material> other) { _other = std::move(other); }
    bool ShowsOther() const { return _showsOther; }
    // The other material for `seconds` of game time, then their own; a flash while one runs does
    // nothing.
    void Flash(float seconds);
    bool IsFlashing() const { return _flash.IsRunningRoutine(); }

private:
    struct Slot {
        Engine::Ref<Engine::Renderer> renderer;
        std::vector<std::shared_ptr<Engine::Material>> own;
        std::vector<std::shared_ptr<Engine::Material>> other;
    };

    std::vector<Slot> _slots;
    std::shared_ptr<Engine::Material> _other;
    bool _showsOther = false;
    Tandrel::RoutineHandler _flash;
};

} // namespace Zorvex::Project

#pragma once

#include "framework/RoutineHandler.h"

#include <memory>
#include <vector>

namespace Engine {
class Component;
class Material;
}

namespace Zorvex::Project {

// Fades the colour alpha ("_Color") of a set of materials, one fade at a time on its host: a new
// fade stops the one running. Each step comes at the end of a frame while the elapsed game time is
// below the fade's length; a fade stops with its host.
class MaterialFade {
public:
    explicit MaterialFade(Engine::Component& host);

    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) { _materials = std::move(materials); }
    const std::vector<std::shared_ptr<Engine::Material>>& Materials() const { return _materials; }

    // Every step: alpha := lerp(its alpha now, to, elapsed / duration), so the fade eases in toward
    // `to` from wherever it stands.
    void FadeToward(float to, float duration);
    // Every step: alpha := lerp(from, to, elapsed / duration).
    void FadeBetween(float from, float to, float duration);
    void Stop() { _routine.SetRoutine(nullptr); }
    bool IsFading() const { return _routine.IsRunningRoutine(); }
    // Every material's alpha at once (a running fade goes on from it).
    void SetAlpha(float alpha);
    // The first material's alpha; 1 without materials.
    float Alpha() const;

private:
    void Start(bool fromStart, float from, float to, float duration);

    Tandrel::RoutineHandler _routine;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
};

} // namespace Zorvex::Project

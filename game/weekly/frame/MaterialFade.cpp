/*
 * Changes only the alpha of the materials' main colour, at once or step by step in a routine on
 * the host. Both kinds of fade share one coroutine, which reads the material list anew at each
 * step, so a list set during a fade is picked up by its next step.
 */
#include "game/weekly/frame/MaterialFade.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/routine/RoutineWait.h"

namespace Zorvex::Project {

namespace {

void SetAlphaOf(Engine::Material& material, float alpha) {
    Engine::Color color = material.GetColor(Engine::Material::MAIN_COLOR);
    color.a = alpha;
    material.SetColor(Engine::Material::MAIN_COLOR, color);
}

} // namespace

MaterialFade::MaterialFade(Engine::Component& host) : _routine(host) {}

void MaterialFade::FadeToward(float to, float duration) { Start(false, 0.0f, to, duration); }

void MaterialFade::FadeBetween(float from, float to, float duration) { Start(true, from, to, duration); }

void MaterialFade::SetAlpha(float alpha) {
    for (const auto& material : _materials)
        if (material) SetAlphaOf(*material, alpha);
}

float MaterialFade::Alpha() const {
    for (const auto& material : _materials)
        if (material) return material->GetColor(Engine::Material::MAIN_COLOR).a;
    return 1.0f;
}

void MaterialFade::Start(bool fromStart, float from, float to, float duration) {
    struct Steps {
        static Engine::Routine Run(MaterialFade* self, bool fromStart, float from, float to, float duration) {
            float t = 0.0f;
            // A duration of zero or less skips the loop, so nothing is divided by zero and the
            // alpha stays as it was.
            while (t < duration) {
                co_await Engine::EndOfFrame();
                const float share = t / duration;
                for (const auto& material : self->_materials) {
                    if (!material) continue;
                    // FadeToward starts each step from the alpha the last one left: from 1 toward
                    // 0 with shares 0, 0.25, 0.5 and 0.75 it goes 1, 0.75, 0.375, 0.09375, where
                    // FadeBetween gives 1, 0.75, 0.5, 0.25.
                    const float start = fromStart ? from : material->GetColor(Engine::Material::MAIN_COLOR).a;
                    SetAlphaOf(*material, start + (to - start) * share);
                }
                t += Engine::Time::DeltaTime();
            }
            self->_routine.SetRoutine(nullptr);
        }
    };
    _routine.SetRoutine(Steps::Run(this, fromStart, from, to, duration));
}

} // namespace Zorvex::Project

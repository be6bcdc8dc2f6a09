/*
 * Capture records each renderer's shared materials, Show writes back either that list or an
 * equally long one of the other material, and Flash wraps two Show calls around a wait. Capture
 * has to come first, since Show walks only the recorded slots.
 */
#include "game/weekly/frame/MaterialSwap.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineWait.h"

namespace Zorvex::Project {

MaterialSwap::MaterialSwap(Engine::Component& host) : _flash(host) {}

void MaterialSwap::Capture(const std::vector<Engine::Renderer*>& renderers) {
    _slots.clear();
    _showsOther = false;
    for (Engine::Renderer* renderer : renderers)
        if (renderer) _slots.push_back({renderer, renderer->GetSharedMaterials(), {}});
}

void MaterialSwap::Show(bool other) {
    _showsOther = other;
    for (Slot& slot : _slots) {
        Engine::Renderer* renderer = slot.renderer.Get();
        if (!renderer) continue;
        // Filled at the first Show(true) with one entry per own material and then reused, so
        // SetOther has to come before it.
        if (other && slot.other.size() != slot.own.size()) slot.other.assign(slot.own.size(), _other);
        renderer->SetSharedMaterials(other ? slot.other : slot.own);
    }
}

void MaterialSwap::Flash(float seconds) {
    if (IsFlashing()) return;
    struct Steps {
        static Engine::Routine Run(MaterialSwap* self, float wait) {
            self->Show(true);
            co_await Engine::WaitSeconds(wait);
            self->Show(false);
            self->_flash.SetRoutine(nullptr);
        }
    };
    _flash.SetRoutine(Steps::Run(this, seconds));
}

} // namespace Zorvex::Project

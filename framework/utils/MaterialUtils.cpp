/*
 * Each setter wraps its one change in a lambda and hands it to a shared loop, which runs it on the
 * materials the renderer returns.
 */
#include "framework/utils/MaterialUtils.h"

namespace Zorvex::Tandrel {

namespace {

template <class Change>
void ForEachInstance(Engine::Renderer* renderer, Change&& change) {
    if (!renderer) return;
    // Empty entries in the list are skipped, since the change takes a reference and needs a real
    // material.
    for (const auto& material : renderer->GetMaterials())
        if (material) change(*material);
}

} // namespace

void MaterialUtils::SetMaterialColor(Engine::Renderer* renderer, std::string_view key, const Engine::Color& color) {
    ForEachInstance(renderer, [&](Engine::Material& m) { m.SetColor(key, color); });
}

void MaterialUtils::SetMaterialFloat(Engine::Renderer* renderer, std::string_view key, float value) {
    ForEachInstance(renderer, [&](Engine::Material& m) { m.SetFloat(key, value); });
}

void MaterialUtils::SetMaterialRenderQueue(Engine::Renderer* renderer, int queue) {
    ForEachInstance(renderer, [&](Engine::Material& m) { m.SetRenderQueue(queue); });
}

} // namespace Zorvex::Tandrel

/*
 * Forwards each static call to the store of the scene active at that moment; no state is kept
 * here, and the store's answers and refusals pass through unchanged.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Scene.h"

namespace Engine {

// Looked up afresh on every call, so a switch of active scene redirects the next call; a reference
// kept by a caller stays with the old scene's store.
ResourceStore& Resources::Store() { return Scene::Active().Service<ResourceStore>(); }

TemplatePtr Resources::LoadTemplate(std::string_view path) { return Store().LoadTemplate(path); }

std::shared_ptr<const nlohmann::ordered_json> Resources::LoadJson(std::string_view path) {
    return Store().LoadJson(path);
}

bool Resources::RegisterTemplate(std::string_view path, Template::Builder builder) {
    return Store().RegisterTemplate(path, std::move(builder));
}

bool Resources::UnregisterTemplate(std::string_view path) { return Store().UnregisterTemplate(path); }

int Resources::Unload(std::string_view path) { return Store().Unload(path); }

int Resources::UnloadUnused() { return Store().UnloadUnused(); }

void Resources::SetRoot(const std::filesystem::path& root) { Store().SetRoot(root); }

std::filesystem::path Resources::Root() { return Store().Root(); }

} // namespace Engine

/*
 * Builds an object pool in one call: loads the template, then hangs a new object with an
 * initialised pool component under the given parent.
 */
#include "game/powers/PowerPools.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "framework/PoolManager.h"

#include <fmt/format.h>

#include <string>

namespace Zorvex::Project {

Tandrel::PoolManager* PowerPools::Make(Engine::Scene& scene, Engine::Transform* parent, std::string_view name,
                                       std::string_view path, int size, std::string_view owner) {
    const Engine::TemplatePtr pooled = Engine::Resources::Load<Engine::Template>(path);
    // Checked before the object is made, so a missing template leaves no empty object under the
    // parent; the caller gets null.
    if (!pooled) {
        Engine::Log::Warning(fmt::format("{0}: no template \"{1}\", no {2}", owner, path, name));
        return nullptr;
    }
    Engine::SceneObject& object = scene.CreateObject(std::string(name), parent);
    auto* pool = object.AddComponent<Tandrel::PoolManager>();
    pool->Init(size, pooled);
    return pool;
}

} // namespace Zorvex::Project

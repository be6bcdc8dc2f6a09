// Material files as the resource store reads them, textures looked up by a stand-in that knows
// one path; every accepted material is then copied and read back.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialReader.h"
#include "fuzz/support/Fuzz.h"

#include <memory>
#include <string>

using KorvoFuzz::Fuzz;

// An accepted material is checked for its shader and queue, then copied; a refused one must leave
// a message and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    Engine::Scene scene(std::make_unique<Engine::FixedStepClock>());
    scene.MakeActive();
    // The lookup answers this one texture for "Textures/Ball" and null for other paths, so an
    // input can reach both the found and the missing case.
    const auto known = std::make_shared<Engine::Texture2D>(2, 2, "Ball");
    const auto lookup = [&](std::string_view path) { return path == "Textures/Ball" ? known : nullptr; };
    std::string error;
    const auto material = Engine::MaterialReader::FromJson(Fuzz::Bytes(data, size), "Fuzz", lookup, error);
    if (!material) {
        Fuzz::Require(!error.empty(), "a refused material says why");
        return 0;
    }
    Fuzz::Require(!material->Shader().empty(), "a material has a shader");
    // Both ends count as in range: 0 and MAX_RENDER_QUEUE pass, -1 does not.
    Fuzz::Require(material->RenderQueue() >= 0 && material->RenderQueue() <= Engine::Material::MAX_RENDER_QUEUE,
                  "the render queue is in range");
    // Equal sizes alone would pass if the copy held one property in place of another, so the loop
    // below also looks up each name of the source in the copy.
    const Engine::Material copy(*material);
    Fuzz::Require(copy.Properties().size() == material->Properties().size(), "a copy has every property");
    for (const auto& property : material->Properties())
        Fuzz::Require(copy.HasProperty(property.name), "every property is found by its name");
    return 0;
}

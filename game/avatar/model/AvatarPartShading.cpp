/*
 * Copies the look from a source renderer's material into the main colour and texture of this
 * piece's own material. The configured shade selects the property to read; logo pieces take a
 * separate path that also shows or hides the renderer and scales the piece. Nothing here watches
 * the source, so Refresh has to be called after each change.
 */
#include "game/avatar/model/AvatarPartShading.h"

#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace Zorvex::Project {

namespace {

std::string_view ColorKey(AvatarPartShading::Shade shade) {
    using Shade = AvatarPartShading::Shade;
    switch (shade) {
    case Shade::SkinTone:
    case Shade::Face: return "_SkinTone";
    case Shade::HairColor: return "_HairColor";
    case Shade::TeamColor1: return "_TeamColor1";
    case Shade::TeamColor2: return "_TeamColor2";
    // A logo has no tint; Refresh returns from its logo branch before it would ask for a key.
    case Shade::Logo: break;
    }
    return {};
}

} // namespace

void AvatarPartShading::Configure(Shade shade, Engine::Renderer* source) {
    _shade = shade;
    _source = source;
}

Engine::Renderer* AvatarPartShading::Source() const {
    if (Engine::Renderer* source = _source.Get()) return source;
    return GetComponent<Engine::Renderer>();
}

void AvatarPartShading::Refresh() {
    Engine::Renderer* own = GetComponent<Engine::Renderer>();
    const Engine::Renderer* source = Source();
    if (!own || !source) return;
    const Engine::Material* from = source->GetSharedMaterial().get();
    Engine::Material* to = own->GetSharedMaterial().get();
    if (!from || !to) return;

    if (_shade == Shade::Logo) {
        const std::shared_ptr<Engine::Texture2D> logo = from->HasProperty("_LogoTex") ? from->GetTexture("_LogoTex") : nullptr;
        const bool shown = logo && from->HasProperty("_UseLogoTexture") && from->GetFloat("_UseLogoTexture") == 1.0f;
        own->SetEnabled(shown);
        // A hidden piece keeps its old texture and scale until a logo is shown again.
        if (!shown) return;
        if (to->GetTexture(Engine::Material::MAIN_TEXTURE) != logo) to->SetMainTexture(logo);
        // A wide text logo keeps its shape: the piece is as tall as the picture allows.
        const float aspect = logo->Height() > 0 ? static_cast<float>(logo->Width()) / static_cast<float>(logo->Height()) : 1.0f;
        // The longer side stays at 1: a 400 by 100 logo has aspect 4 and scales to (1, 0.25, 1), a
        // 100 by 200 one to (0.5, 1, 1).
        const glm::vec3 scale = aspect >= 1.0f ? glm::vec3(1.0f, 1.0f / aspect, 1.0f) : glm::vec3(aspect, 1.0f, 1.0f);
        GetTransform().SetLocalScale(scale);
        return;
    }

    const std::string_view key = ColorKey(_shade);
    // A source without the property leaves the piece's colour as it was.
    if (from->HasProperty(key)) to->SetColor(Engine::Material::MAIN_COLOR, from->GetColor(key));
    if (_shade == Shade::Face && from->HasProperty("_FaceTex")) {
        const std::shared_ptr<Engine::Texture2D> atlas = from->GetTexture("_FaceTex");
        if (to->GetTexture(Engine::Material::MAIN_TEXTURE) != atlas) to->SetMainTexture(atlas);
        // Scale and offset carry the cell chosen by SetExpression; without them the whole atlas
        // would be drawn.
        to->SetTextureScale(Engine::Material::MAIN_TEXTURE, from->GetTextureScale("_FaceTex"));
        to->SetTextureOffset(Engine::Material::MAIN_TEXTURE, from->GetTextureOffset("_FaceTex"));
    }
}

} // namespace Zorvex::Project

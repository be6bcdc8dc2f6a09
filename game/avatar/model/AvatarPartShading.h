#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {
class Renderer;
}

namespace Zorvex::Project {

// Our renderers draw a material's main colour and main texture; the avatar's look lives in its own
// properties ("_SkinTone", "_HairColor", "_TeamColor1", "_TeamColor2", "_FaceTex", "_LogoTex").
// This stands in for the avatar's shader: it turns the properties of a source renderer (its own, or
// the outfit's for the outfit's trims) into what this piece draws. AvatarCustom refreshes every piece
// of its costume after each change of the look.
class AvatarPartShading : public Engine::Component {
public:
    enum class Shade : uint8_t {
        SkinTone,    // "_SkinTone"
        HairColor,   // "_HairColor"
        TeamColor1,  // "_TeamColor1"
        TeamColor2,  // "_TeamColor2"
        Face,        // the "_FaceTex" cell, tinted by "_SkinTone"
        Logo,        // "_LogoTex" once "_UseLogoTexture" is 1, hidden until then
    };

    // `source` null: this piece's own renderer.
    void Configure(Shade shade, Engine::Renderer* source = nullptr);
    Shade GetShade() const { return _shade; }
    Engine::Renderer* Source() const;

    // Draws what the source's properties say now.
    void Refresh();

    void OnStart() override { Refresh(); }

private:
    Shade _shade = Shade::TeamColor1;
    Engine::Ref<Engine::Renderer> _source;
};

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/avatar/spawners/AvatarLook.h"
#include "game/shell/AvatarRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class ObjectRenderer3D;
}

namespace Zorvex::Project {

class AvatarCustom;

// Dresses the avatar that a 3D-object-in-UI renderer among its children instantiates, in a look
// given by table indexes (the leaderboard rows) or set piece by piece. OnImageRendered (from the
// shell's interface) is raised each time the renderer has made its target, after the dressing.
class CustomAvatarRender : public AvatarRenderer {
public:
    // The dressed avatar; dresses it first when there is none yet.
    AvatarCustom* GetCustomAvatar();

    // Colour ids are clamped into their tables (0..7): beyond the end gives the last, negative the first.
    void Initialize(int32_t colorIDSkin, int32_t colorIDHair, int32_t costumeID, const std::string& team,
                    UserDefines::Gender gender) override;
    // Selects the catalogue outfit by id or by template name; an unknown one changes nothing.
    void SetCostume(int32_t id);
    void SetCostume(std::string_view costume);
    void Randomize();
    void SetExpression(int32_t expression);
    // Stored, and applied at once to an avatar dressed already (else at the next UpdateAvatar); a text
    // without six hexadecimal digits keeps the colour as it was.
    void SetHairColor(std::string_view hex) override;
    void SetSkinTone(std::string_view hex) override;
    // The opaque colour of the first six hexadecimal digits ("0x" and "#" removed, so an alpha pair is
    // ignored); `fallback` when there are not six hexadecimal digits.
    static Engine::Color HexToRGB(std::string_view hex, const Engine::Color& fallback);

    bool UpdateConstantly() const { return _updateConstantly; }
    void SetUpdateConstantly(bool constantly);
    void SetupTargetRotation(const glm::vec3& rotation);
    void SetupTargetOffset(const glm::vec2& offset);

    void UpdateAvatar();
    void ForceUpdate();
    void ImageRendered();

    int32_t ColorIDSkin() const { return _colorIDSkin; }
    int32_t ColorIDHair() const { return _colorIDHair; }
    int32_t CostumeID() const { return _costumeID; }
    const std::string& Costume() const { return _costume; }
    const std::string& Team() const { return _team; }
    UserDefines::Gender GetGender() const { return _gender; }
    const Engine::Color& SkinTone() const { return _skinTone; }
    const Engine::Color& HairColor() const { return _hairColor; }
    Engine::ObjectRenderer3D* UIRenderer() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRenderer3D* FindRenderer();

    Engine::Ref<Engine::ObjectRenderer3D> _uiRenderer;
    Engine::Ref<AvatarCustom> _customAvatar;
    int32_t _colorIDSkin = 0;
    int32_t _colorIDHair = 0;
    int32_t _costumeID = 0;
    int32_t _expression = 0;
    UserDefines::Gender _gender = UserDefines::Gender::Generic;
    std::string _team;
    std::string _costume = "Generic_Boy";
    Engine::Color _skinTone = AvatarLook::SkinDefault.ToColor();
    Engine::Color _hairColor = AvatarLook::HairDefault.ToColor();
    bool _updateConstantly = false;
};

} // namespace Zorvex::Project

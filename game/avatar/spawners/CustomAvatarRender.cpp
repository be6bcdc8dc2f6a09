#include "game/avatar/spawners/CustomAvatarRender.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/model/AvatarCustom.h"
#include "framework/utils/HexColorParser.h"

#include <fmt/format.h>

#include <array>

namespace Zorvex::Project {

namespace {

std::string_view GenderSuffix(UserDefines::Gender gender) { return gender == UserDefines::Gender::Girl ? "Girl" : "Boy"; }

} // namespace

Engine::ObjectRenderer3D* CustomAvatarRender::UIRenderer() const { return _uiRenderer.Get(); }

Engine::ObjectRenderer3D* CustomAvatarRender::FindRenderer() {
    if (!_uiRenderer) _uiRenderer = GetSceneObject().GetComponentInChildren<Engine::ObjectRenderer3D>(true);
    return _uiRenderer.Get();
}

void CustomAvatarRender::OnEnable() {
    Engine::ObjectRenderer3D* renderer = FindRenderer();
    if (!renderer) return;
    renderer->TargetInstantiated -= {this, &CustomAvatarRender::UpdateAvatar};
    renderer->TargetInstantiated -= {this, &CustomAvatarRender::ImageRendered};
    renderer->TargetInstantiated += {this, &CustomAvatarRender::UpdateAvatar};
    renderer->TargetInstantiated += {this, &CustomAvatarRender::ImageRendered};
    // A renderer that came on before this component did has made its target unheard: dress it now.
    if (renderer->Target()) {
        UpdateAvatar();
        ImageRendered();
    }
}

void CustomAvatarRender::OnDisable() {
    if (Engine::ObjectRenderer3D* renderer = _uiRenderer.Get()) {
        renderer->TargetInstantiated -= {this, &CustomAvatarRender::UpdateAvatar};
        renderer->TargetInstantiated -= {this, &CustomAvatarRender::ImageRendered};
    }
}

AvatarCustom* CustomAvatarRender::GetCustomAvatar() {
    if (!_customAvatar) UpdateAvatar();
    return _customAvatar.Get();
}

void CustomAvatarRender::Initialize(int32_t colorIDSkin, int32_t colorIDHair, int32_t costumeID, const std::string& team,
                                    UserDefines::Gender gender) {
    _colorIDSkin = AvatarLook::ClampIndex(colorIDSkin, UserDefines::AvatarSkinColorMappings().size());
    _colorIDHair = AvatarLook::ClampIndex(colorIDHair, UserDefines::AvatarHairColorMappings().size());
    _skinTone = AvatarLook::SkinColor(_colorIDSkin);
    _hairColor = AvatarLook::HairColor(_colorIDHair);
    _team = team;
    _gender = gender;
    SetCostume(costumeID);
    UpdateAvatar();
    // The renderer made its target when it came on, before a row could listen: the picture of the
    // new look is reported here (also when there is no avatar to draw), so a row filled after it
    // was made still reports ready and a board never waits for a picture that will not come.
    ImageRendered();
}

void CustomAvatarRender::SetCostume(int32_t id) {
    for (const Vimble::AvatarOutfitData& outfit : CostumeManager::Instance().GetAvatarOutfits()) {
        if (outfit.ID != id) continue;
        _costumeID = id;
        _costume = fmt::format("{}_{}", outfit.Template, GenderSuffix(_gender));
        UpdateAvatar();
        return;
    }
}

void CustomAvatarRender::SetCostume(std::string_view costume) {
    for (const Vimble::AvatarOutfitData& outfit : CostumeManager::Instance().GetAvatarOutfits())
        if (outfit.Template == costume) {
            SetCostume(outfit.ID);
            return;
        }
}

void CustomAvatarRender::Randomize() {
    Engine::Random& random = AvatarLook::Random();
    _colorIDSkin = random.Range(0, static_cast<int>(UserDefines::AvatarSkinColorMappings().size()));
    _colorIDHair = random.Range(0, static_cast<int>(UserDefines::AvatarHairColorMappings().size()));
    _skinTone = AvatarLook::SkinColor(_colorIDSkin);
    _hairColor = AvatarLook::HairColor(_colorIDHair);
    _team = AvatarLook::RandomTeam(random);
    _gender = AvatarLook::RandomGender(random) == "Girl" ? UserDefines::Gender::Girl : UserDefines::Gender::Boy;
    SetCostume(random.Range(0, std::max(CostumeManager::Instance().GetAvatarOutfitCount(), 1)));
    UpdateAvatar();
}

void CustomAvatarRender::SetExpression(int32_t expression) {
    _expression = expression;
    if (AvatarCustom* avatar = _customAvatar.Get()) avatar->SetExpression(expression);
}

// An avatar dressed already takes the colour at once: its renderer made it before the caller could
// ask for a look, so no later dressing may come.
void CustomAvatarRender::SetHairColor(std::string_view hex) {
    _hairColor = HexToRGB(hex, _hairColor);
    if (AvatarCustom* avatar = _customAvatar.Get()) {
        avatar->SetHairColor(_hairColor);
        ForceUpdate();
    }
}

void CustomAvatarRender::SetSkinTone(std::string_view hex) {
    _skinTone = HexToRGB(hex, _skinTone);
    if (AvatarCustom* avatar = _customAvatar.Get()) {
        avatar->SetSkinTone(_skinTone);
        ForceUpdate();
    }
}

Engine::Color CustomAvatarRender::HexToRGB(std::string_view hex, const Engine::Color& fallback) {
    // Every "0x" and every "#" goes; the first three pairs of what is left are red, green, blue.
    std::array<char, 6> digits{};
    size_t taken = 0;
    for (size_t i = 0; i < hex.size() && taken < digits.size(); ++i) {
        if (hex[i] == '#') continue;
        if (hex[i] == '0' && i + 1 < hex.size() && hex[i + 1] == 'x') {
            ++i;
            continue;
        }
        digits[taken++] = hex[i];
    }
    if (taken < digits.size()) return fallback;
    const auto bytes = Tandrel::HexColorParser::ReadPairs(std::string_view(digits.data(), digits.size()), 3);
    if (!bytes) return fallback;
    return Engine::Color32((*bytes)[0], (*bytes)[1], (*bytes)[2], 255).ToColor();
}

void CustomAvatarRender::SetUpdateConstantly(bool constantly) {
    _updateConstantly = constantly;
    if (Engine::ObjectRenderer3D* renderer = FindRenderer()) renderer->SetRenderConstantly(constantly);
}

void CustomAvatarRender::SetupTargetRotation(const glm::vec3& rotation) {
    if (Engine::ObjectRenderer3D* renderer = FindRenderer()) renderer->SetTargetRotation(rotation);
}

void CustomAvatarRender::SetupTargetOffset(const glm::vec2& offset) {
    if (Engine::ObjectRenderer3D* renderer = FindRenderer()) renderer->SetTargetOffset(offset);
}

void CustomAvatarRender::UpdateAvatar() {
    Engine::ObjectRenderer3D* renderer = FindRenderer();
    Engine::SceneObject* target = renderer ? renderer->Target() : nullptr;
    AvatarCustom* avatar = target ? target->GetComponentInChildren<AvatarCustom>(true) : nullptr;
    if (!avatar) return;
    _customAvatar = avatar;
    avatar->SetCostume(_costume);
    // The layer its renderer draws ("AvatarCreator" unless the template says otherwise).
    avatar->RebuildOnLayer(renderer->RenderLayer());
    avatar->SetTeam(_team);
    avatar->SetExpression(_expression);
    avatar->SetSkinTone(_skinTone);
    avatar->SetHairColor(_hairColor);
    renderer->ForceRedraw();
}

void CustomAvatarRender::ForceUpdate() {
    if (Engine::ObjectRenderer3D* renderer = FindRenderer()) renderer->ForceRedraw();
}

void CustomAvatarRender::ImageRendered() {
    if (OnImageRendered.Count() > 0) OnImageRendered.Raise();
}

} // namespace Zorvex::Project

/*
 * Replaces the avatar's costume model from a stored id and writes its look into the materials of
 * the model's parts. A rebuild looks up the animator and the part renderers again and resets the
 * face, but does not reapply team, skin tone or hair colour, so those setters have to run after
 * it. Once they have changed the materials, they refresh the shading pieces, which turn the
 * properties into what is drawn. Animation and pose calls go to the current costume's animator and
 * do nothing while there is none.
 */
#include "game/avatar/model/AvatarCustom.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Texture2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "framework/utils/MaterialUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/avatar/model/AvatarPartShading.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Zorvex::Project {

namespace {

using Tandrel::MaterialUtils;

// AvatarPartShading.cpp spells these property names out for itself, so a name changed here has to
// change there too, or the pieces stop following the look.
constexpr std::string_view FaceTex = "_FaceTex";
constexpr std::string_view LogoTex = "_LogoTex";
constexpr std::string_view UseLogoTexture = "_UseLogoTexture";
constexpr std::string_view UseAltLogoTexture = "_UseAltLogoTexture";
constexpr std::string_view TeamColor1 = "_TeamColor1";
constexpr std::string_view TeamColor2 = "_TeamColor2";
constexpr std::string_view HairColorKey = "_HairColor";
constexpr std::string_view SkinToneKey = "_SkinTone";

// In these three paths {0} is the team abbreviation: "ABC" gives "Teams/LargeLogos/ABC".
constexpr std::string_view TextLogoFormat = "Teams/TextLogos/{0}";
constexpr std::string_view LargeLogoFormat = "Teams/LargeLogos/{0}";
constexpr std::string_view LargeLogoOnColorFormat = "Teams/LargeLogosOnColor/{0}";

// Marks a costume being thrown away, so the path lookups of the same frame pass it by.
constexpr std::string_view DisabledSuffix = "-DISABLED";

// A missing child or a child without a renderer gives null, so a costume that lacks a part can
// still be built.
Engine::Renderer* RendererAt(Engine::Transform& root, std::string_view path) {
    Engine::Transform* part = root.Find(path);
    return part ? part->GetSceneObject().GetComponent<Engine::Renderer>() : nullptr;
}

} // namespace

int AvatarCustom::LayerNamed(std::string_view name) {
    // Answered before the scene is asked, so this name works without an active scene or a physics
    // service.
    if (name == AVATAR_CREATOR_LAYER) return AVATAR_CREATOR_LAYER_INDEX;
    // The layer table comes before the number reading, so a layer that is itself named "7" wins
    // over layer number 7.
    if (Engine::Scene* scene = Engine::Scene::TryActive())
        if (const Engine::Physics* physics = scene->FindService<Engine::Physics>())
            if (const int layer = physics->NameToLayer(name); layer >= 0) return layer;
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be a number from 0 to 31: "7" gives 7, while "7a" stops early, "32" is
    // too large and empty text fails to parse, so these end at the warning and layer 0.
    if (error == std::errc{} && end == name.data() + name.size() && number >= 0 && number < 32) return number;
    Engine::Log::Warning(fmt::format("[AvatarCustom] No render layer named \"{}\"; the avatar goes on the default layer", name));
    return 0;
}

std::string AvatarCustom::CostumePath(std::string_view costume) { return fmt::format(fmt::runtime(CostumePathFormat), costume); }

Engine::Animator* AvatarCustom::AvatarAnimator() const { return _animator.Get(); }
AvatarAnimatorEvents* AvatarCustom::AnimatorEvents() const { return _animatorEvents.Get(); }
Engine::Renderer* AvatarCustom::SkinRenderer() const { return _skinRenderer.Get(); }
Engine::Renderer* AvatarCustom::HairRenderer() const { return _hairRenderer.Get(); }
Engine::Renderer* AvatarCustom::OutfitRenderer() const { return _outfitRenderer.Get(); }
Engine::Renderer* AvatarCustom::FaceRenderer() const { return _faceRenderer.Get(); }

void AvatarCustom::SetCostume(std::string_view costume) { _costume = costume; }

void AvatarCustom::Rebuild(std::string_view pLayer) { RebuildOnLayer(LayerNamed(pLayer)); }

void AvatarCustom::RebuildOnLayer(int layer) {
    Engine::Scene& scene = GetScene();
    Engine::Transform& root = GetTransform();
    // Copied first: destroying is deferred, but renaming and deactivating touch the children.
    const std::vector<Engine::Transform*> old = root.Children();
    // Every child of the avatar goes, not just the costume, so anything else parented to this root
    // is lost in a rebuild.
    for (Engine::Transform* child : old) {
        Engine::SceneObject& object = child->GetSceneObject();
        object.SetActive(false);
        object.SetName(object.Name() + std::string(DisabledSuffix));
        scene.Destroy(object);
    }
    // Emptied before the new model is loaded: if the load fails or the model has no animator,
    // later animation calls return early instead of driving the discarded costume.
    _animator.Reset();
    _animatorEvents.Reset();

    const std::string path = CostumePath(_costume);
    const Engine::TemplatePtr model = Engine::Resources::Store().FindTemplate(path);
    Engine::SceneObject* costume = model ? scene.Instantiate(model, &root) : nullptr;
    // The old costume is already on its way out here, so a wrong id leaves the avatar with no
    // figure at all.
    if (!costume) {
        Engine::Log::Error(fmt::format("[AvatarCustom] Rebuild- The costume model '{}' was not found", path));
    } else {
        // The part lookups below and RefreshShading find the model by this exact name.
        costume->SetName("Costume");
        costume->GetTransform().SetLocalPosition({0, 0, 0});
        costume->GetTransform().SetLocalScale({1, 1, 1});
        Tandrel::SceneObjectExtensions::SetLayerRecursively(*costume, layer);
        auto controller = Engine::Resources::Load<Engine::AnimatorController>(AnimatorControllerPath);
        // Both are needed: without the controller, the animator reference stays empty even though
        // the model has the component.
        if (Engine::Animator* animator = costume->GetComponent<Engine::Animator>(); animator && controller) {
            animator->SetController(std::move(controller));
            _animator = animator;
            // Reads _animator, so it has to come after the assignment above.
            AddAnimationCompleteEvents();
            _animatorEvents = costume->AddComponent<AvatarAnimatorEvents>();
        }
    }

    // Runs after a failed build as well, which empties the four references rather than leaving
    // them on the old costume's parts.
    _skinRenderer = RendererAt(root, "Costume/Skin");
    _hairRenderer = RendererAt(root, "Costume/Hair");
    _outfitRenderer = RendererAt(root, "Costume/Outfit");
    _faceRenderer = RendererAt(root, "Costume/Face");
    SetExpression(0);
    // Needed besides the refresh inside SetExpression, which returns before it when the costume
    // has no face.
    RefreshShading();
}

void AvatarCustom::RefreshShading() {
    Engine::Transform* costume = GetTransform().Find("Costume");
    if (!costume) return;
    // The buffer is a member only to reuse its memory; its pointers may belong to an earlier
    // costume and are dropped before each search.
    _shadingBuffer.clear();
    costume->GetSceneObject().GetComponentsInChildren(_shadingBuffer, true);
    for (AvatarPartShading* shading : _shadingBuffer) shading->Refresh();
}

void AvatarCustom::SetTeam(std::string_view teamAbbre) {
    Engine::Renderer* outfit = _outfitRenderer.Get();
    // Without an outfit nothing is applied, not even the colours of the other parts.
    if (!outfit) return;
    const std::vector<std::shared_ptr<Engine::Material>>& materials = outfit->GetMaterials();
    Engine::Material* first = materials.empty() ? nullptr : materials.front().get();

    // Only the outfit's first material is asked. Its flag set to 1 picks the text logo, which
    // takes precedence over the on-colour choice.
    const bool textLogo = first && first->HasProperty(UseAltLogoTexture) && first->GetFloat(UseAltLogoTexture) == 1.0f;
    const std::string_view format =
        textLogo ? TextLogoFormat : (CheckForColorOnColor(teamAbbre) ? LargeLogoOnColorFormat : LargeLogoFormat);
    const auto logo = Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(format), teamAbbre));
    if (!logo) {
        Engine::Log::Warning("Team Logo texture is null.");
    } else {
        const auto& noLogo = AssetConstants::CostumesWithoutLogo();
        // The whole id is compared, so an entry "Ninja" would not cover "Ninja_Boy".
        if (first && std::find(noLogo.begin(), noLogo.end(), _costume) == noLogo.end()) {
            // Texture and flag belong together: the logo piece stays hidden until it finds both.
            // When the load fails, neither is touched and an earlier logo stays.
            first->SetTexture(LogoTex, logo);
            MaterialUtils::SetMaterialFloat(outfit, UseLogoTexture, 1.0f);
        }
    }

    const GameController* controller = GameController::Instance();
    DataManager* data = controller ? controller->DataManager() : nullptr;
    const auto* team = data ? data->GetTeamData(teamAbbre) : nullptr;
    // The logo may already have changed, so the pieces are refreshed even when there are no team
    // colours to apply.
    if (!team) {
        RefreshShading();
        return;
    }
    const Engine::Color primary = team->AvatarPrimaryColor.ToColor();
    const Engine::Color secondary = team->AvatarSecondaryColor.ToColor();
    for (Engine::Renderer* part : {HairRenderer(), OutfitRenderer(), FaceRenderer(), SkinRenderer()}) {
        MaterialUtils::SetMaterialColor(part, TeamColor1, primary);
        MaterialUtils::SetMaterialColor(part, TeamColor2, secondary);
    }
    RefreshShading();
}

// Splits the costume id at its underscores and compares it with the team's list: "Ninja_Girl_2"
// gives the name "Ninja" and the gender "Girl". An id without an underscore is all name and has an
// empty gender, so it fails against entries that carry one.
bool AvatarCustom::CheckForColorOnColor(std::string_view teamAbbr) const {
    const auto& table = AssetConstants::ColorOnColorCostumes();
    const auto entry = table.find(teamAbbr);
    if (entry == table.end()) return false;
    const std::string_view id = _costume;
    const size_t split = id.find('_');
    const std::string_view name = id.substr(0, split);
    std::string_view gender;
    if (split != std::string_view::npos) {
        gender = id.substr(split + 1);
        gender = gender.substr(0, gender.find('_'));
    }
    const std::vector<std::string>& costumes = entry->second;
    // Walks from the back, and the last entry containing the name decides alone. With the list
    // "Ninja", "Ninja_Girl", the costume "Ninja_Boy" meets "Ninja_Girl" first and gets false,
    // although "Ninja" would have accepted it.
    for (auto it = costumes.rbegin(); it != costumes.rend(); ++it) {
        // This is a substring test, so the name "Ninja" also matches an entry such as
        // "NinjaMaster_Boy".
        if (it->find(name) == std::string::npos) continue;
        if (it->find("Boy") != std::string::npos) return gender == "Boy";
        if (it->find("Girl") != std::string::npos) return gender == "Girl";
        // An entry that names no gender covers both.
        return true;
    }
    return false;
}

void AvatarCustom::SetSkinTone(const Engine::Color& skinTone) {
    _skinTone = skinTone;
    const auto& overrides = AssetConstants::CostumeFaceSkinOverrides();
    const auto face = overrides.find(_costume);
    // Listed costumes fix the colour of the face alone; the other parts, and the tone that
    // SkinTone() reports, stay as the caller asked.
    MaterialUtils::SetMaterialColor(FaceRenderer(), SkinToneKey, face != overrides.end() ? face->second : skinTone);
    for (Engine::Renderer* part : {HairRenderer(), OutfitRenderer(), SkinRenderer()})
        MaterialUtils::SetMaterialColor(part, SkinToneKey, skinTone);
    RefreshShading();
}

void AvatarCustom::SetHairColor(const Engine::Color& hairColor) {
    _hairColor = hairColor;
    for (Engine::Renderer* part : {HairRenderer(), OutfitRenderer(), FaceRenderer(), SkinRenderer()})
        MaterialUtils::SetMaterialColor(part, HairColorKey, hairColor);
    MaterialUtils::SetMaterialRenderQueue(HairRenderer(), HAIR_RENDER_QUEUE);
    RefreshShading();
}

glm::vec2 AvatarCustom::CalculateOffset(int32_t idx, int32_t gridSize, float scale) {
    const int32_t column = gridSize > 0 ? idx % gridSize : idx;
    const int32_t row = gridSize > 0 ? idx / gridSize : 0;
    // Texture offsets count from the bottom, hence the subtraction for a top row 0. Index 6 in 4
    // columns of 0.25 is column 2, row 1, which gives (0.5, 0.5).
    return {scale * static_cast<float>(column), 1.0f - scale * static_cast<float>(row + 1)};
}

void AvatarCustom::SetExpression(int32_t idx) {
    Engine::Renderer* face = _faceRenderer.Get();
    if (!face) return;
    // Stored only when there is a face to show it on; without one the previous index stays.
    _expressionIdx = idx;
    // With 4 columns a cell is 0.25, used for width and height alike, so the atlas must have as
    // many rows as columns.
    const float cell = 1.0f / static_cast<float>(_numExpressionColumns);
    const glm::vec2 offset = CalculateOffset(idx, _numExpressionColumns, cell);
    for (const auto& material : face->GetMaterials()) {
        if (!material || !material->HasProperty(FaceTex)) continue;
        material->SetTextureScale(FaceTex, {cell, cell});
        material->SetTextureOffset(FaceTex, offset);
    }
    MaterialUtils::SetMaterialRenderQueue(face, FACE_RENDER_QUEUE);
    RefreshShading();
}

void AvatarCustom::PlayAnimation(UserDefines::AvatarAnimation animation, int32_t expression) {
    Engine::Animator* animator = _animator.Get();
    // Without an animator the expression is ignored too, here and in SetPose.
    if (!animator) return;
    // Leaving a still pose: the controller's states answer "AnimState" again.
    animator->SetBool(POSING_PARAMETER, false);
    // The enum's numeric value is what the controller receives, so reordering AvatarAnimation
    // would change which animation plays.
    animator->SetInteger(ANIMATOR_STATE, static_cast<int>(animation));
    if (expression >= 0) SetExpression(expression);
}

void AvatarCustom::SetPose(float time, int32_t expression) {
    Engine::Log::Info("Setting Pose");
    Engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // Holds the pose: "AnimState" no longer leads out of it until the next animation.
    animator->SetBool(POSING_PARAMETER, true);
    // AvatarFigureMotion rounds this time to one of 13 poses, so pose n sits at n / 12: a time of
    // 0.25 shows pose 3.
    animator->Play(POSES_STATE, -1, time);
    if (expression >= 0) SetExpression(expression);
}

void AvatarCustom::AddAnimationCompleteEvents() {
    const Engine::Animator* animator = _animator.Get();
    if (!animator || !animator->Controller()) return;
    for (const std::shared_ptr<Engine::AnimationClip>& clip : animator->Controller()->Clips()) {
        // This runs on every rebuild, so a clip that already carries the event is skipped; a
        // second one would report each ending twice.
        if (!clip || clip->HasEvent(ANIMATION_COMPLETE_EVENT)) continue;
        // Event times are normalised: the clip's length is its end, 1.
        Engine::AnimationEvent completed;
        completed.time = 1.0f;
        completed.functionName = ANIMATION_COMPLETE_EVENT;
        clip->AddEvent(std::move(completed));
    }
}

} // namespace Zorvex::Project

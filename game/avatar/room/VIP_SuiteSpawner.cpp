/*
 * Builds the suite model once and paints its materials in a team's colours and logo. OnCreate
 * copies the template under this object and collects the renderers; SetTeam later walks that list,
 * so it has nothing to paint until the model exists. OnEnable paints the selected team the first
 * time only, and later team changes come through SetTeam.
 */
#include "game/avatar/room/VIP_SuiteSpawner.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "framework/utils/MaterialUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/AvatarLook.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {

// {0} is the team abbreviation, so a team "ABC" loads "Teams/LargeLogos/ABC".
constexpr std::string_view LogoPathFormat = "Teams/LargeLogos/{0}";
// The placeholder shader draws only "_Color" and "_MainTex": a suite material that names a team
// colour ("_RoomColorSlot" 1 or 2) or shows the logo ("_LogoPanel" 1) is given those too.
constexpr std::string_view ColorSlot = "_RoomColorSlot";
constexpr std::string_view LogoPanel = "_LogoPanel";

} // namespace

void VIP_SuiteSpawner::OnCreate() {
    // Without a template the renderer list stays empty, and SetTeam then runs without painting
    // anything.
    if (!suiteTemplate) return;
    Engine::SceneObject* model = GetScene().Instantiate(suiteTemplate, &GetTransform());
    if (!model) return;
    model->SetName("Model");
    model->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    model->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Tandrel::SceneObjectExtensions::SetLayerRecursively(*model, AvatarCustom::LayerNamed(AvatarCustom::AVATAR_CREATOR_LAYER));
    std::vector<Engine::Renderer*> renderers;
    model->GetComponentsInChildren(renderers, true);
    _renderers.assign(renderers.begin(), renderers.end());
}

void VIP_SuiteSpawner::OnEnable() {
    // Painting once means that hiding and showing the room again doesn't replace a team set in
    // between through SetTeam.
    if (_painted) return;
    _painted = true;
    SetTeam(AvatarLook::SelectedTeam());
}

void VIP_SuiteSpawner::SetTeam(const std::string& teamAbbre) {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    // An empty abbreviation isn't looked up at all. With no team record the method returns before
    // touching a material, so the suite keeps its present look.
    const DataManager::TeamData* team = data && !teamAbbre.empty() ? data->GetTeamData(teamAbbre) : nullptr;
    if (!team) return;
    const std::shared_ptr<Engine::Texture2D> logo =
        Engine::Resources::Load<Engine::Texture2D>(fmt::format(fmt::runtime(LogoPathFormat), teamAbbre));
    const Engine::Color primary = team->RoomPrimaryColor.ToColor();
    const Engine::Color secondary = team->RoomSecondaryColor.ToColor();
    for (const Engine::Ref<Engine::Renderer>& ref : _renderers) {
        Engine::Renderer* renderer = ref.Get();
        if (!renderer) continue;
        Tandrel::MaterialUtils::SetMaterialColor(renderer, "_TeamColor1", primary);
        Tandrel::MaterialUtils::SetMaterialColor(renderer, "_TeamColor2", secondary);
        for (const std::shared_ptr<Engine::Material>& material : renderer->GetMaterials()) {
            material->SetTexture("_LogoTex", logo);
            // Asked first because not each suite material carries the slot. Slot 1 takes the
            // primary colour and slot 2 the secondary; another value, such as 0, leaves the
            // material's main colour alone.
            if (material->HasProperty(ColorSlot)) {
                const float slot = material->GetFloat(ColorSlot);
                if (slot == 1.0f) material->SetColor(Engine::Material::MAIN_COLOR, primary);
                if (slot == 2.0f) material->SetColor(Engine::Material::MAIN_COLOR, secondary);
            }
            // The logo test matters: if the texture didn't load, the panel keeps its present
            // picture instead of being given a null one.
            if (logo && material->HasProperty(LogoPanel) && material->GetFloat(LogoPanel) == 1.0f)
                material->SetMainTexture(logo);
        }
        Tandrel::MaterialUtils::SetMaterialFloat(renderer, "_UseLogoTexture", 0.0f);
    }
}

} // namespace Zorvex::Project

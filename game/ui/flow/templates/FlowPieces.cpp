/*
 * Makes the pieces that the game-over and leaderboard screens share: a title plate with icon and
 * text, and the set of game pictures their components receive. Both look pictures up by
 * ChallengeType value, so the order of the path table must follow that enum.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

Engine::Image& FlowBuilders::TitlePlate(Engine::Scene& scene, Engine::Transform* parent, const Build::Placement& placement) {
    using namespace Build;
    Engine::Image& plate = Plate(scene, "Title", parent, placement, Palette::Panel);
    plate.SetRaycastTarget(false);
    const auto& games = AssetPaths::Interface::Games;
    // The screen builders find this child and the text below by name, so a rename here must be
    // made there too. The Drive picture and title are starting content.
    Picture(scene, "GameModeIcon", &plate.GetTransform(), Placement::At({0, 0.5f}, {14, 0}, {112, 112}),
            games[static_cast<size_t>(ChallengeType::Drive)]);
    // The text is 140 narrower than the plate and shifted 60 right: on a 720 wide plate it runs
    // from 130 to 710, clear of the icon.
    Label(scene, "GameModeText", &plate.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-140, -20}}, "DRIVE", 60);
    return plate;
}

ChallengeLook::Icons FlowBuilders::GameIcons(Engine::Scene& scene) {
    const auto& games = AssetPaths::Interface::Games;
    const auto picture = [&](ChallengeType type) { return Build::GeneratedSprite(scene, games[static_cast<size_t>(type)]); };
    ChallengeLook::Icons icons;
    icons.fieldGoal = picture(ChallengeType::Kicking);
    icons.perfectPasser = picture(ChallengeType::Throwing);
    icons.runningBackHero = picture(ChallengeType::Running);
    icons.precisionPassing = picture(ChallengeType::ThrowingAccuracy);
    icons.bestHands = picture(ChallengeType::Catching);
    icons.insaneInterception = picture(ChallengeType::Interception);
    return icons;
}

} // namespace Zorvex::Project::UI

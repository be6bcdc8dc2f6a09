/*
 * Builds the survey offer together with the hidden layer its stars fly in. The component gets the
 * two buttons, the star container and the star template.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/SurveyOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildSurveyOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "SurveyOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1300, 850);
    Label(scene, "Title", &panel, Placement::Centred({0, 290}, {1000, 120}), "TAKE OUR SURVEY", 80);
    // The 300 is typed into the text and does not follow SurveyOverlay::SURVEY_REWARD, so the two
    // must be changed together.
    Label(scene, "Message", &panel, Placement::Centred({0, 120}, {1200, 160}), "Tell us about the game and earn 300 coins!", 52);
    SurveyOverlay::Parts parts;
    parts.surveyButton = &ButtonPanel(scene, "Survey", &panel, Placement::Centred({0, -130}, {600, 150}), "TAKE SURVEY");
    // Its edges reach x = 620 and y = 395 on a panel reaching 650 and 425, so it sits 30 in from
    // the corner.
    parts.closeButton =
        &CloseButton(scene, &panel, Placement::Centred({560, 335}, {120, 120}), "Close", Palette::ButtonSecondary);

    // Over everything, taking no taps, shown only while the stars fly.
    Engine::SceneObject& stars = Panel(scene, "Stars", &root.GetTransform(), Placement::Fill());
    Engine::Image& star = Picture(scene, "StarTemplate", &stars.GetTransform(), Placement::Centred({0, 0}, {80, 80}),
                                  AssetPaths::Interface::IconStar, Palette::Gold);
    star.SetRaycastTarget(false);
    // The template is off in its own right, so switching the container on does not show it.
    star.GetSceneObject().SetActive(false);
    stars.SetActive(false);
    parts.starsContainer = &stars;
    parts.starSpawnTemplate = &star;
    root.AddComponent<SurveyOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::UI

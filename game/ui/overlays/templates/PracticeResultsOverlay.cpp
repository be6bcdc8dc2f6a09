/*
 * Builds the practice results dialog: a headline, two captions with their scores, and two buttons.
 * Two headlines share one place, one for a win and one for a loss, and the win headline is the one
 * left on. The overlay component receives the pieces through Parts after they are built.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/PracticeResultsOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildPracticeResultsOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "PracticeResultsOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1200, 900);

    PracticeResultsOverlay::Parts parts;
    // An empty container, so the headline text inside it can be switched with its parent.
    Engine::SceneObject& result = Panel(scene, "Result", &panel, Placement::Centred({0, 320}, {1100, 160}));
    parts.result = &result;
    parts.resultText = &Label(scene, "ResultText", &result.GetTransform(), Placement::Fill(), "VICTORY", 110, Engine::TextAnchor::MiddleCenter,
                              Palette::Accent);
    parts.loseText = &Label(scene, "LoseText", &panel, Placement::Centred({0, 320}, {1100, 160}), "SO CLOSE! TRY AGAIN", 90);
    // It covers the same rectangle as the result headline, so it starts off to keep the two from
    // overlapping.
    parts.loseText->GetSceneObject().SetActive(false);

    // Groups both captions under one object. It is centred on the panel horizontally, so x = -250
    // and 250 inside it line up with the scores below, which hang from the panel directly.
    Engine::SceneObject& titles = Panel(scene, "Titles", &panel, Placement::Centred({0, 150}, {1100, 100}));
    parts.titles = &titles;
    Label(scene, "ScoreTitle", &titles.GetTransform(), Placement::Centred({-250, 0}, {450, 100}), "SCORE", 56);
    Label(scene, "BestTitle", &titles.GetTransform(), Placement::Centred({250, 0}, {450, 100}), "BEST", 56);
    parts.scoreText = &Label(scene, "Score", &panel, Placement::Centred({-250, 10}, {450, 140}), "0", 96);
    parts.highScoreText = &Label(scene, "HighScore", &panel, Placement::Centred({250, 10}, {450, 140}), "0", 96);

    parts.replayButton = &ButtonPanel(scene, "Replay", &panel, Placement::Centred({-250, -330}, {400, 130}), "REPLAY",
                                      Palette::ButtonSecondary);
    parts.doneButton = &ButtonPanel(scene, "Done", &panel, Placement::Centred({250, -330}, {400, 130}), "DONE");
    root.AddComponent<PracticeResultsOverlay>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::UI

#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

namespace Zorvex::Project::UI {

// A centred panel of 1400 x 1160: a band in the game's colour at the top with the title plate on
// it, the banner, the score panel (the new best and its place on the board, or the score, the best
// to beat and the place), and the three buttons along the bottom. Every text stands on the dark
// panel or the title plate, never on the game's colour.
Engine::SceneObject& FlowBuilders::GameOverScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "GameOverScreen");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Plate(scene, "Panel", &root.GetTransform(), Placement::Centred({0, 0}, {1400, 1160}), Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();

    Engine::Image& band = Plate(scene, "Band", p, Placement::At({0.5f, 1.0f}, {0, -16}, {1368, 210}), Palette::PanelLight);
    band.SetRaycastTarget(false);
    Engine::Image& plate = TitlePlate(scene, &band.GetTransform(), Placement::Centred({0, 0}, {720, 140}));
    Engine::Image& icon = *plate.GetTransform().Find("GameModeIcon")->GetSceneObject().GetComponent<Engine::Image>();
    Engine::Text& title = *plate.GetTransform().Find("GameModeText")->GetSceneObject().GetComponent<Engine::Text>();
    Engine::Image& divider = ImagePanel(scene, "Divider", p, Placement::Centred({0, 340}, {1200, 8}), Palette::PanelLight);
    divider.SetRaycastTarget(false);

    Engine::SceneObject& intro = Panel(scene, "IntroMoment", p, Placement::Centred({0, 250}, {1200, 140}));
    Engine::Text& introText = Label(scene, "IntroMomentText", &intro.GetTransform(), Placement::Fill(),
                                    std::string(UI::GameOverScreen::GREAT_JOB_TEXT), 88);

    // Each panel carries its own place on the board, so the place shows once.
    const auto place = [&](Engine::Transform* panelTransform, const char* caption, const std::string& captionName,
                           const std::string& valueName) -> Engine::Text& {
        Label(scene, captionName, panelTransform, Placement::Centred({-210, -125}, {380, 80}), caption, 44,
              Engine::TextAnchor::MiddleRight);
        return Label(scene, valueName, panelTransform, Placement::Centred({170, -125}, {300, 80}), "-", 56,
                     Engine::TextAnchor::MiddleLeft, Palette::Gold);
    };

    // New best: the best in large and the place on the board.
    Engine::SceneObject& high = Panel(scene, "HighScore", p, Placement::Centred({0, 0}, {1200, 340}));
    Label(scene, "HighScoreLabel", &high.GetTransform(), Placement::Centred({0, 110}, {800, 80}), "NEW BEST", 52);
    Engine::Text& highText = Label(scene, "HighScoreText", &high.GetTransform(), Placement::Centred({0, 5}, {800, 130}),
                                   "0", 120, Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Engine::Text& highRank = place(&high.GetTransform(), "RANK", "HighScoreRankLabel", "HighScoreRankText");

    // Otherwise: the score beside the best to beat, and the place on the board.
    Engine::SceneObject& regular = Panel(scene, "RegularScore", p, Placement::Centred({0, 0}, {1200, 340}));
    Label(scene, "ScoreLabel", &regular.GetTransform(), Placement::Centred({-300, 110}, {500, 80}), "SCORE", 52);
    Engine::Text& scoreText = Label(scene, "ScoreText", &regular.GetTransform(), Placement::Centred({-300, 5}, {500, 130}),
                                    "0", 110, Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Label(scene, "OldScoreLabel", &regular.GetTransform(), Placement::Centred({300, 110}, {500, 80}), "BEST", 52);
    Engine::Text& oldScore = Label(scene, "OldScoreText", &regular.GetTransform(), Placement::Centred({300, 5}, {500, 130}),
                                   "0", 110);
    Engine::Text& position = place(&regular.GetTransform(), "LEADERBOARD", "LeaderBoardPositionLabel", "LeaderBoardPositionText");

    Engine::Button& exit = ButtonPanel(scene, "ExitButton", p, Placement::Centred({-450, -420}, {380, 150}), "EXIT",
                                       Palette::ButtonSecondary);
    Engine::Button& again = ButtonPanel(scene, "PlayAgainButton", p, Placement::Centred({0, -420}, {380, 150}), "PLAY AGAIN");
    Engine::Button& board = ButtonPanel(scene, "LeaderboardButton", p, Placement::Centred({450, -420}, {380, 150}),
                                        "LEADERBOARD", Palette::ButtonSecondary, 44);

    auto* screen = root.AddComponent<UI::GameOverScreen>();
    UI::GameOverScreen::Elements e;
    e.gameModeIcon = &icon;
    e.gameModeText = &title;
    e.background = &band;
    e.divider = &divider;
    e.highScoreObject = &high;
    e.highScoreText = &highText;
    e.highScoreRankText = &highRank;
    e.regularScoreObject = &regular;
    e.oldScoreText = &oldScore;
    e.scoreText = &scoreText;
    e.leaderBoardPositionText = &position;
    e.playAgainButton = &again;
    e.leaderboardButton = &board;
    e.exitButton = &exit;
    e.introMomentObject = &intro;
    e.introMomentText = &introText;
    e.title = &RectOf(plate.GetSceneObject());
    screen->SetElements(e);
    screen->SetIcons(GameIcons(scene));
    exit.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnExitPressed});
    again.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnPlayAgainPressed});
    board.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnLeaderboardPress});
    return root;
}

} // namespace Zorvex::Project::UI

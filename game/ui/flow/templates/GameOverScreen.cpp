#include "game/ui/flow/GameOverScreen.h"
#include "game/ui/flow/templates/FlowBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

namespace Zorvex::Project::UI {

// A centred panel of 1400 x 1160: the title plate at the top, the banner, the score panel (new
// best or score and best), the place on the board, and the three buttons along the bottom.
Engine::SceneObject& FlowBuilders::GameOverScreen(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "GameOverScreen");
    ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = ImagePanel(scene, "Panel", &root.GetTransform(), Placement::Centred({0, 0}, {1400, 1160}),
                                      Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();

    Engine::Image& plate = ImagePanel(scene, "Title", p, Placement::Centred({0, 490}, {720, 140}), Palette::PanelLight);
    Engine::Image& icon = ImagePanel(scene, "GameModeIcon", &plate.GetTransform(),
                                     Placement::At({0, 0.5f}, {20, 0}, {100, 100}), Palette::Accent);
    Engine::Text& title = Label(scene, "GameModeText", &plate.GetTransform(), Placement::Inset(10), "DRIVE", 60);
    Engine::Image& divider = ImagePanel(scene, "Divider", p, Placement::Centred({0, 400}, {1200, 8}), Palette::PanelLight);

    Engine::SceneObject& intro = Panel(scene, "IntroMoment", p, Placement::Centred({0, 300}, {1200, 140}));
    Engine::Text& introText = Label(scene, "IntroMomentText", &intro.GetTransform(), Placement::Fill(),
                                    std::string(UI::GameOverScreen::GREAT_JOB_TEXT), 88);

    // New best: the best in large and the place on the board.
    Engine::SceneObject& high = Panel(scene, "HighScore", p, Placement::Centred({0, 40}, {1200, 340}));
    Label(scene, "HighScoreLabel", &high.GetTransform(), Placement::Centred({0, 120}, {800, 80}), "NEW BEST", 52);
    Engine::Text& highText = Label(scene, "HighScoreText", &high.GetTransform(), Placement::Centred({0, 10}, {800, 140}),
                                   "0", 120, Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Label(scene, "HighScoreRankLabel", &high.GetTransform(), Placement::Centred({-120, -120}, {400, 80}), "RANK", 48,
          Engine::TextAnchor::MiddleRight);
    Engine::Text& highRank = Label(scene, "HighScoreRankText", &high.GetTransform(),
                                   Placement::Centred({120, -120}, {300, 80}), "-", 56, Engine::TextAnchor::MiddleLeft);

    // Otherwise: the score beside the best to beat.
    Engine::SceneObject& regular = Panel(scene, "RegularScore", p, Placement::Centred({0, 60}, {1200, 300}));
    Label(scene, "ScoreLabel", &regular.GetTransform(), Placement::Centred({-300, 90}, {500, 80}), "SCORE", 52);
    Engine::Text& scoreText = Label(scene, "ScoreText", &regular.GetTransform(), Placement::Centred({-300, -30}, {500, 140}),
                                    "0", 110, Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Label(scene, "OldScoreLabel", &regular.GetTransform(), Placement::Centred({300, 90}, {500, 80}), "BEST", 52);
    Engine::Text& oldScore = Label(scene, "OldScoreText", &regular.GetTransform(), Placement::Centred({300, -30}, {500, 140}),
                                   "0", 110);

    Label(scene, "LeaderBoardPositionLabel", p, Placement::Centred({-120, -170}, {500, 80}), "LEADERBOARD", 44,
          Engine::TextAnchor::MiddleRight);
    Engine::Text& position = Label(scene, "LeaderBoardPositionText", p, Placement::Centred({300, -170}, {300, 80}), "-", 56,
                                   Engine::TextAnchor::MiddleLeft);

    Engine::Button& exit = ButtonPanel(scene, "ExitButton", p, Placement::Centred({-450, -420}, {380, 150}), "EXIT",
                                       Palette::ButtonSecondary);
    Engine::Button& again = ButtonPanel(scene, "PlayAgainButton", p, Placement::Centred({0, -420}, {380, 150}), "PLAY AGAIN");
    Engine::Button& board = ButtonPanel(scene, "LeaderboardButton", p, Placement::Centred({450, -420}, {380, 150}),
                                        "LEADERBOARD", Palette::ButtonSecondary, 44);

    auto* screen = root.AddComponent<UI::GameOverScreen>();
    UI::GameOverScreen::Elements e;
    e.gameModeIcon = &icon;
    e.gameModeText = &title;
    e.background = &panel;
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
    exit.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnExitPressed});
    again.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnPlayAgainPressed});
    board.OnClick().AddPersistentListener({screen, &UI::GameOverScreen::OnLeaderboardPress});
    return root;
}

} // namespace Zorvex::Project::UI

/*
 * Fills one copy of the row template with a player's place, name, score and avatar, and passes on
 * the moment the avatar picture is rendered. SetElements supplies the widgets first. Initialize
 * then writes what all rows share and splits: other players' rows return early, while the player's
 * own row goes on to its highlight and stored colours. LeaderboardScreen counts the OnEntryReady
 * events to know when to uncover the board.
 */
#include "game/ui/flow/LeaderboardEntry.h"

#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "game/data/database/DataManager.h"
#include "game/data/services/LeaderboardService.h"
#include "game/shell/GameController.h"

#include <glm/vec3.hpp>

#include <string>

namespace Zorvex::Project::UI {

void LeaderboardEntry::SetElements(const Elements& e) {
    _rank = e.rank;
    _name = e.name;
    _score = e.score;
    _newScore = e.newScore;
    _rankBackground = e.rankBackground;
    _nameBackground = e.nameBackground;
}

// Meant for a fresh copy of the template: the purple colours and the larger scale are set only on
// the player's path and are not reset for another player's row.
void LeaderboardEntry::Initialize(const Vimble::LeaderBoardsData& data, int rank, bool newHighScore) {
    // The renderer is looked up here: a row is made from its template before it is filled.
    _avatar = GetSceneObject().GetComponentInChildren<AvatarRenderer>(true);
    if (Engine::Text* text = _rank.Get()) text->SetText(std::to_string(rank));
    if (Engine::Text* text = _score.Get()) text->SetText(std::to_string(data.score));
    AvatarRenderer* avatar = _avatar.Get();
    if (avatar) {
        // Removing first keeps a repeated call from subscribing twice and reporting one picture as
        // two. Both lines come before the avatar is initialized, as it may report during that
        // call.
        avatar->OnImageRendered -= {this, &LeaderboardEntry::ImageInstantiated};
        avatar->OnImageRendered += {this, &LeaderboardEntry::ImageInstantiated};
    }
    if (data.name != LeaderboardService::PLAYER_NAME) {
        if (Engine::Text* text = _name.Get()) text->SetText(data.team);
        if (Engine::Image* badge = _newScore.Get()) badge->GetSceneObject().SetActive(false);
        // The rows carry one colour index, used for the skin and the hair alike.
        if (avatar)
            avatar->Initialize(data.skinTone, data.skinTone, data.outfit, data.team,
                               data.IsGirl() ? Gender::Girl : Gender::Boy);
        return;
    }
    if (Engine::Text* text = _name.Get()) text->SetText(data.name);
    if (Engine::Image* badge = _newScore.Get()) badge->GetSceneObject().SetActive(newHighScore);
    if (Engine::Text* text = _score.Get()) text->SetColor(DarkPurple);
    if (Engine::Image* image = _rankBackground.Get()) image->SetColor(LightPurple);
    if (Engine::Image* image = _nameBackground.Get()) image->SetColor(DarkPurple);
    if (avatar) {
        const GameController* root = GameController::Instance();
        const DataManager* dataManager = root ? root->DataManager() : nullptr;
        avatar->Initialize(data.skinTone, data.skinTone, data.outfit, data.team,
                           dataManager ? dataManager->GetAvatarGender() : Gender::Boy);
        // The player's own colours, as stored.
        if (const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr) {
            // Has to follow the avatar's Initialize, which sets both colours from the row's
            // skinTone; the stored ones then replace them.
            avatar->SetHairColor(prefs->GetString(UserDefines::Keys::AvatarHairColor, ""));
            avatar->SetSkinTone(prefs->GetString(UserDefines::Keys::AvatarSkinTone, ""));
        }
    }
    GetTransform().SetLocalScale(glm::vec3(1.1f));
}

void LeaderboardEntry::ImageInstantiated() { OnEntryReady.Raise(); }

// Takes back the listener that points at this row, in case the renderer outlives it.
void LeaderboardEntry::OnDestroy() {
    if (AvatarRenderer* avatar = _avatar.Get()) avatar->OnImageRendered -= {this, &LeaderboardEntry::ImageInstantiated};
}

} // namespace Zorvex::Project::UI

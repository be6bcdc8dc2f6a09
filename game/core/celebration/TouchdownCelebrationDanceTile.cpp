/*
 * Connects the main menu to a dancing figure and its field. The menu events switch the object on
 * and off; being enabled loads the moves, and StartDance then chooses between a full sequence and
 * a single fallback move. The field shows the selected team and is updated again when the team
 * changes. SetElements supplies the figure and the field, and each step that needs one of them is
 * skipped while it is missing.
 */
#include "game/core/celebration/TouchdownCelebrationDanceTile.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/core/field/Field.h"
#include "game/core/field/crowd/CrowdAnimation.h"
#include "game/core/field/crowd/CrowdSound.h"
#include "game/core/players/PlayerUniform.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/Guid.h"
#include "game/shell/GameController.h"
#include "game/ui/home/MainMenuEvents.h"

namespace Zorvex::Project {

void TouchdownCelebrationDanceTile::SetElements(PlayerTouchdownCelebration* celebration, Field* field) {
    _celebration = celebration;
    _field = field;
}

void TouchdownCelebrationDanceTile::OnCreate() {
    auto& events = GetScene().Service<UI::MainMenuEvents>();
    // Removing the handler before adding it keeps a repeated OnCreate from registering it twice.
    events.OnMainMenuShown.RemoveAll({this, &TouchdownCelebrationDanceTile::ShowMenu});
    events.OnMainMenuShown.Add({this, &TouchdownCelebrationDanceTile::ShowMenu});
    events.OnMainMenuClosed.RemoveAll({this, &TouchdownCelebrationDanceTile::HideMenu});
    events.OnMainMenuClosed.Add({this, &TouchdownCelebrationDanceTile::HideMenu});
    // Starts hidden. The handlers above are bound to the menu events, so ShowMenu can still be
    // reached and turn the object on.
    GetSceneObject().SetActive(false);
}

void TouchdownCelebrationDanceTile::OnStart() {
    ShowSelectedTeam();
    if (Field* field = _field.Get()) field->SetCrowdState(CrowdAnimation::Celebrate, CrowdSound::Idle);
}

void TouchdownCelebrationDanceTile::OnEnable() {
    // If loading fails the list is empty, so StartDance finds no fallback and the figure stays
    // idle.
    if (PlayerTouchdownCelebration* celebration = _celebration.Get()) celebration->Load();
    StartDance();
}

void TouchdownCelebrationDanceTile::StartDance() {
    PlayerTouchdownCelebration* celebration = _celebration.Get();
    if (!celebration) return;
    if (celebration->HasCreatedDanceSequence()) {
        celebration->PlayAnimation();
        return;
    }
    // Reached with fewer than three moves. The default move is looked up by id in the
    // celebration's own list; if the id can't be parsed or isn't there, the pointer stays null and
    // the preview only stops the dance.
    const auto id = Guid::TryParse(DefaultMoveId);
    const DanceMove* fallback = nullptr;
    for (const DanceMove& move : celebration->DanceMoves())
        if (id && move.guid == *id) fallback = &move;
    celebration->PreviewAnimation(fallback);
}

void TouchdownCelebrationDanceTile::ShowMenu() {
    GetSceneObject().SetActive(true);
    if (auto* uniform = GetScene().FindObjectOfType<PlayerUniform>()) uniform->Refresh();
    // PlayAnimation and PreviewAnimation both stop what is playing first, so calling this during a
    // dance starts it afresh.
    StartDance();
    if (GameController* root = GameController::Instance())
        root->EventObserver().Subscribe(std::string(TeamChangedEvent), {this, &TouchdownCelebrationDanceTile::OnTeamChanged});
}

void TouchdownCelebrationDanceTile::HideMenu() {
    GetSceneObject().SetActive(false);
}

void TouchdownCelebrationDanceTile::OnTeamChanged(const void* /*sender*/, const Tandrel::EventArgs* /*args*/) {
    ShowSelectedTeam();
}

void TouchdownCelebrationDanceTile::ShowSelectedTeam() {
    Field* field = _field.Get();
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    if (!field || !data) return;
    // Without a chosen team the tile still dances, in the first club's colours.
    const auto* team = data->GetSelectedTeam();
    const std::string abbreviation = team ? team->Abbreviation : std::string(UserDefines::TeamAbbreviation(static_cast<Team>(0)));
    if (!team) Engine::Log::Info("[TouchdownCelebrationDanceTile]No team chosen; showing " + abbreviation);
    // Both sides of the field get the same team.
    field->SetTeams(abbreviation, abbreviation);
}

void TouchdownCelebrationDanceTile::OnDestroy() {
    // The handlers hold a pointer to this tile, so they have to be gone before it is. The service
    // and the controller may be missing by now, hence the checks.
    if (auto* events = GetScene().FindService<UI::MainMenuEvents>()) {
        events->OnMainMenuShown.RemoveAll({this, &TouchdownCelebrationDanceTile::ShowMenu});
        events->OnMainMenuClosed.RemoveAll({this, &TouchdownCelebrationDanceTile::HideMenu});
    }
    if (GameController* root = GameController::Instance())
        root->EventObserver().Unsubscribe(std::string(TeamChangedEvent), {this, &TouchdownCelebrationDanceTile::OnTeamChanged});
}

} // namespace Zorvex::Project

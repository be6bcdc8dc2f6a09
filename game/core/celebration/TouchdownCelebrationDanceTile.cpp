#include "game/core/celebration/TouchdownCelebrationDanceTile.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/celebration/PlayerTouchdownCelebration.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/Guid.h"
#include "game/shell/GameController.h"
#include "game/ui/home/MainMenuEvents.h"

namespace Zorvex::Project {

void TouchdownCelebrationDanceTile::SetElements(PlayerTouchdownCelebration* celebration, Engine::Component* field) {
    _celebration = celebration;
    _field = field;
}

void TouchdownCelebrationDanceTile::OnCreate() {
    auto& events = GetScene().Service<UI::MainMenuEvents>();
    events.OnMainMenuShown.RemoveAll({this, &TouchdownCelebrationDanceTile::ShowMenu});
    events.OnMainMenuShown.Add({this, &TouchdownCelebrationDanceTile::ShowMenu});
    events.OnMainMenuClosed.RemoveAll({this, &TouchdownCelebrationDanceTile::HideMenu});
    events.OnMainMenuClosed.Add({this, &TouchdownCelebrationDanceTile::HideMenu});
    GetSceneObject().SetActive(false);
}

void TouchdownCelebrationDanceTile::OnStart() {
    ShowSelectedTeam();
}

void TouchdownCelebrationDanceTile::OnEnable() {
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
    const auto id = Guid::TryParse(DefaultMoveId);
    const DanceMove* fallback = nullptr;
    for (const DanceMove& move : celebration->DanceMoves())
        if (id && move.guid == *id) fallback = &move;
    celebration->PreviewAnimation(fallback);
}

void TouchdownCelebrationDanceTile::ShowMenu() {
    GetSceneObject().SetActive(true);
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

void TouchdownCelebrationDanceTile::ShowSelectedTeam() {}

void TouchdownCelebrationDanceTile::OnDestroy() {
    if (auto* events = GetScene().FindService<UI::MainMenuEvents>()) {
        events->OnMainMenuShown.RemoveAll({this, &TouchdownCelebrationDanceTile::ShowMenu});
        events->OnMainMenuClosed.RemoveAll({this, &TouchdownCelebrationDanceTile::HideMenu});
    }
    if (GameController* root = GameController::Instance())
        root->EventObserver().Unsubscribe(std::string(TeamChangedEvent), {this, &TouchdownCelebrationDanceTile::OnTeamChanged});
}

} // namespace Zorvex::Project

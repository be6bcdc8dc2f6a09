/*
 * Runs one toggle tile in either of two modes chosen in Initialize. Switching a team tile on makes
 * its abbreviation the selected team in the data manager; a schedule tile instead passes itself
 * and its game id to a callback. Initialize attaches the toggle listener, so taps do nothing
 * before it has run.
 */
#include "game/ui/widgets/TeamToggleControl.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/shell/GameController.h"
#include "game/ui/widgets/TeamWidgetSupport.h"

using Zorvex::Project::AssetPaths;
using Zorvex::Project::GameController;

void TeamToggleControl::Initialize(const Zorvex::Vimble::KorvoTeamData& teamData, bool scheduleTile, bool locked,
                                   bool /*canComplete*/, const Zorvex::Project::Guid& gameId) {
    _scheduleTile = scheduleTile;
    _gameId = gameId;
    // Initialize may run again on the same tile; the flag keeps the listener from being added
    // twice, which would handle each tap twice.
    if (Engine::Toggle* t = toggle.Get(); t && !_subscribed) {
        t->OnValueChanged().AddListener({this, &TeamToggleControl::OnClickTeamButton});
        _subscribed = true;
    }
    _team = teamData.Abbreviation;
    GetSceneObject().SetName(GetSceneObject().Name() + _team);
    Zorvex::Project::UI::TeamWidgets::ShowTeamAsset(teamLogo.Get(), _team, AssetPaths::Team::Asset::SmallLogo);
    if (!locked) return;
    if (Engine::Toggle* t = toggle.Get()) {
        t->SetInteractable(false);
        // Set without notifying, so that locking does not run OnClickTeamButton, which on a
        // schedule tile would raise the selection callback.
        t->SetIsOnWithoutNotify(false);
    }
    if (Engine::SceneObject* lock = lockObj.Get()) lock->SetActive(true);
    if (Engine::SceneObject* dim = alphaObj.Get()) dim->SetActive(true);
    if (Engine::Text* week = weekText.Get()) week->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
}

void TeamToggleControl::OnClickTeamButton(bool isTrue) {
    // A schedule tile ignores the toggle's value and grows either way; shrinking back is left to a
    // caller of SetScale(false).
    if (_scheduleTile) {
        if (OnScheduleTileSelected) OnScheduleTileSelected(this, _gameId);
        SetScale(true);
        return;
    }
    if (isTrue) {
        if (GameController* root = GameController::Instance(); root && root->DataManager()) root->DataManager()->SetSelectedTeam(_team);
    }
    if (Engine::Toggle* t = toggle.Get()) {
        t->GetTransform().SetLocalScale(glm::vec3(isTrue ? ChosenScale : 1.0f));
        // The chosen tile's toggle stays disabled until a call with false, which also brings its
        // scale back to 1.
        t->SetEnabled(!isTrue);
    }
}

// Call this while the label is at its resting place and before SetScale(false): until then the
// stored position is zero, and the label would be moved there.
void TeamToggleControl::SetDefaultTextPosition() {
    if (Engine::Text* week = weekText.Get()) _defaultTextPosition = week->GetTransform().LocalPosition();
}

void TeamToggleControl::SetScale(bool e) {
    Engine::Toggle* t = toggle.Get();
    Engine::Text* week = weekText.Get();
    const glm::vec3 scale(e ? SCHEDULE_SCALE_VALUE : 1.0f);
    if (t) t->GetTransform().SetLocalScale(scale);
    if (!week) return;
    week->GetTransform().SetLocalScale(scale);
    // Growing lifts the label from where it stands and centres it: (4, -20, 0) becomes (0, -10,
    // 0). Shrinking restores the stored position instead of subtracting the rise, so x and z come
    // back as well.
    if (e)
        week->GetTransform().SetLocalPosition({0.0f, week->GetTransform().LocalPosition().y + WeekTextRise, 0.0f});
    else
        week->GetTransform().SetLocalPosition(_defaultTextPosition);
}

void TeamToggleControl::UpdateWeekText(const std::string& text) {
    if (Engine::Text* week = weekText.Get()) week->SetText(text);
}

void TeamToggleControl::OnDestroy() {
    if (Engine::Toggle* t = toggle.Get(); t && _subscribed) t->OnValueChanged().RemoveListener({this, &TeamToggleControl::OnClickTeamButton});
}

/*
 * Runs the team picker around the data manager's selected team. Creation notes the starting team
 * and wires the buttons, start builds the tiles, and a team-changed event then refreshes title,
 * tiles and select button. The current pick isn't kept here: methods that need it ask the data
 * manager again. Select and close share one way out, which marks the screen as leaving and starts
 * a routine that pushes the next screen and closes this one. Destruction without a confirmation
 * puts the starting team back.
 */
#include "game/avatar/firstrun/FTUXTeamSelectionScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClassTag = "[FTUXTeamSelectionScreen]";

// The unsigned char parameter matters, since toupper is undefined for negative values other than
// EOF. The text is converted byte by byte, so a multi-byte character is not treated as one letter.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Show(Engine::Button* button, bool shown) {
    if (button) button->GetSceneObject().SetActive(shown);
}

// Reads the object's own active flag, the one Show sets; a missing button counts as not shown.
bool IsShown(const Engine::Button* button) { return button && button->GetSceneObject().IsActiveSelf(); }

} // namespace

// ---- lifecycle ----

void FTUXTeamSelectionScreen::OnViewCreate() {
    View::OnViewCreate();
    _gameController = GameController::Instance();
    if (_gameController)
        _subscribed = _gameController->EventObserver().Subscribe(std::string(EventConstants::TeamChangedEvent),
                                                                 {this, &FTUXTeamSelectionScreen::OnTeamChanged});

    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    // With no team selected the generic abbreviation becomes the starting team, so closing or
    // leaving unconfirmed still has a value to pass to SelectTeam.
    if (selected) {
        _startingTeamAbbr = selected->Abbreviation;
        ShowSelectedTeamTitle();
    } else {
        _startingTeamAbbr = _genericTeamAbbr;
    }

    const Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr;
    // Both flags must be set: a player with only one still counts as being in the first run. The
    // result is read once and then decides the close button, the open and close sounds, the
    // analytics keys and which screen follows.
    _hasCompletedFTUX = prefs && prefs->GetBool(UserDefines::Keys::CompletedFTUX, false) &&
                        prefs->GetBool(UserDefines::Keys::CompletedNewFTUX, false);

    if (Engine::Button* select = _selectButton.Get()) {
        select->OnClick().AddListener({this, &FTUXTeamSelectionScreen::OnSelectButtonClicked});
        // A selected team without a city doesn't offer select yet; OnTeamChanged shows the button
        // later, once a change leaves some team selected.
        Show(select, selected && !selected->City.empty());
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->OnClick().AddListener({this, &FTUXTeamSelectionScreen::OnCloseButtonClicked});
        Show(close, _hasCompletedFTUX);
    }
}

void FTUXTeamSelectionScreen::OnViewStart() {
    View::OnViewStart();
    Engine::ToggleGroup* group = _teamToggleGroup.Get();
    if (group) {
        if (auto* grid = group->GetComponent<Engine::GridLayoutGroup>()) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&group->GetTransform())) {
                // Cells are square and follow the height alone: a group 900 high gives 900 / 6 =
                // 150 a side.
                const float side = rect->GetRect().height / CellsPerHeight;
                grid->SetCellSize({side, side});
            }
        }
    }

    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const TeamDictionary* teams = data ? data->GetAllTeams() : nullptr;
    Engine::Transform* container = _teamToggleContainer.Get();
    if (teams && _teamToggleTemplate) {
        std::vector<const DataManager::TeamData*> byCity;
        // Pointers into the dictionary are sorted, not copies of the records. The stable sort
        // keeps teams of the same city in dictionary order, so their tiles don't swap places
        // between openings.
        for (const DataManager::TeamData& team : *teams) byCity.push_back(&team);
        std::stable_sort(byCity.begin(), byCity.end(), [](const auto* a, const auto* b) { return a->City < b->City; });
        const std::string selected = SelectedTeamAbbr();
        for (const DataManager::TeamData* team : byCity) {
            Engine::SceneObject* copy = GetScene().Instantiate(_teamToggleTemplate, container);
            auto* tile = copy ? copy->GetComponent<TeamToggleControl>() : nullptr;
            // A copy without the control is destroyed, or it would stay in the container as a tile
            // that belongs to no team. The loop goes on, so a wrong template logs one warning for
            // each team.
            if (!tile) {
                Engine::Log::Warning(fmt::format("{} the team tile template has no TeamToggleControl", ClassTag));
                if (copy) GetScene().Destroy(copy);
                continue;
            }
            tile->Initialize(*team, false, false, false, {});
            // The toggle joins the group before it is switched on, so that the starting team's
            // tile is already a member when it becomes the chosen one.
            if (Engine::Toggle* toggle = tile->GetToggle()) {
                if (group) toggle->SetGroup(group);
                if (team->Abbreviation == selected) toggle->SetIsOn(true);
            }
            // Filed by abbreviation, which has to be unique: a second team with the same one would
            // take over the entry, and UpdateTiles would no longer reach the first tile.
            _teamToggles[team->Abbreviation] = tile;
        }
    }

    // Starts the timing that OnClosing ends under the same key. In the first run a second timer
    // starts for the run as a whole; this screen ends only the team one.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        if (_hasCompletedFTUX) {
            analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::Event_TeamConfirm));
        } else {
            analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::FTUX_TeamConfirm));
            analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::FTUX_Complete));
        }
    }
}

void FTUXTeamSelectionScreen::OnOpening() {
    if (_hasCompletedFTUX) UI::UiSound::Play(AppearSound);
}

// Ends the confirm timer only if the team differs from the one the screen opened with. Opening
// with A and leaving with B reports B's nickname; leaving with A again, as after the close button
// has put it back, reports nothing. If no team is selected any more, the empty abbreviation counts
// as a change and the name sent is empty.
void FTUXTeamSelectionScreen::OnClosing() {
    if (_hasCompletedFTUX) UI::UiSound::Play(DisappearSound);
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    const std::string selectedAbbr = selected ? selected->Abbreviation : std::string();
    if (_startingTeamAbbr.empty() || _startingTeamAbbr == selectedAbbr) return;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        const std::string_view action =
            _hasCompletedFTUX ? UserDefines::AnalyticsKeys::Event_TeamConfirm : UserDefines::AnalyticsKeys::FTUX_TeamConfirm;
        analytics->TrackEndTimedEvent(std::string(action),
                                      AnalyticsParameters{{"team", selected ? selected->NickName : std::string()}});
    }
}

void FTUXTeamSelectionScreen::OnViewDestroy() {
    Engine::Tween::Cancel(GetSceneObject());
    if (Engine::Button* select = _selectButton.Get())
        select->OnClick().RemoveListener({this, &FTUXTeamSelectionScreen::OnSelectButtonClicked});
    if (Engine::Button* close = _closeButton.Get())
        close->OnClick().RemoveListener({this, &FTUXTeamSelectionScreen::OnCloseButtonClicked});
    // The instance is asked for again because the controller may be gone before this screen, which
    // would leave the stored pointer dangling. SelectTeam uses that stored pointer, so it is
    // called below only if the instance still exists.
    GameController* root = GameController::Instance();
    // Unsubscribing comes before the team is restored: otherwise the restoring change could call
    // back into OnTeamChanged on a screen being torn down, with its click sound and analytics.
    if (_subscribed && root && !root->EventObserver().IsDisposed())
        root->EventObserver().Unsubscribe(std::string(EventConstants::TeamChangedEvent),
                                          {this, &FTUXTeamSelectionScreen::OnTeamChanged});
    _subscribed = false;
    // Gone unconfirmed: the team the screen opened with comes back.
    if (!_didSelect && root) SelectTeam(_startingTeamAbbr);
}

void FTUXTeamSelectionScreen::OnFocusChanged(bool hasFocus) {
    // A screen on its way out keeps its input off whatever has the focus.
    if (_leaving || IsClosing()) return;
    SetInputEnabled(hasFocus);
}

Engine::TweenHandle FTUXTeamSelectionScreen::TweenAnimateIn() {
    // Collapsed first, so the tween to 1 has a way to go; from full size nothing would be seen to
    // grow.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    return Engine::Tween::Scale(GetSceneObject(), 1.0f, TweenTime()).SetEase(EaseInType());
}

Engine::TweenHandle FTUXTeamSelectionScreen::TweenAnimateOut() {
    return Engine::Tween::Scale(GetSceneObject(), 0.0f, TweenTime()).SetEase(EaseOutType());
}

// ---- team changes ----

void FTUXTeamSelectionScreen::OnTeamChanged(const void*, const Tandrel::EventArgs*) {
    // Reacts to the event and not to a tapped tile, so a team changed from elsewhere updates the
    // screen in the same way.
    UI::UiSound::Play(ClickSound);
    ShowSelectedTeamTitle();
    UpdateTiles();
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    // Select only goes from hidden to shown here; a later change without a selected team doesn't
    // hide it again.
    if (!IsShown(_selectButton.Get()) && selected) Show(_selectButton.Get(), true);
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        const std::string_view action =
            _hasCompletedFTUX ? UserDefines::AnalyticsKeys::Event_TeamSelect : UserDefines::AnalyticsKeys::FTUX_TeamSelect;
        analytics->TrackAction(std::string(action), AnalyticsParameters{{"team", selected ? selected->NickName : std::string()}});
    }
}

// Disables the chosen team's toggle and enables the others. The template's group allows a toggle
// to be switched off, so without this a second tap on the chosen tile could clear it. The chosen
// toggle isn't switched on here, and entries whose tile or toggle is gone are skipped.
void FTUXTeamSelectionScreen::UpdateTiles() {
    const std::string selected = SelectedTeamAbbr();
    for (auto& [abbreviation, ref] : _teamToggles) {
        TeamToggleControl* tile = ref.Get();
        Engine::Toggle* toggle = tile ? tile->GetToggle() : nullptr;
        if (!toggle) continue;
        if (abbreviation == selected) {
            toggle->SetEnabled(false);
        } else {
            // Off first: a tile switched on again would take the group's one place from the new team.
            toggle->SetIsOn(false);
            toggle->SetEnabled(true);
        }
    }
}

// Without a selected team the title keeps its present text, which on a fresh screen is the
// template's prompt.
void FTUXTeamSelectionScreen::ShowSelectedTeamTitle() {
    Engine::Text* title = _titleText.Get();
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    if (title && selected) title->SetText(Upper(selected->FullName));
}

// An empty result means that no team is selected or no data manager can be reached;
// OnSelectButtonClicked then refuses to leave.
std::string FTUXTeamSelectionScreen::SelectedTeamAbbr() const {
    DataManager* data = _gameController ? _gameController->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    return selected ? selected->Abbreviation : std::string();
}

void FTUXTeamSelectionScreen::SelectTeam(const std::string& abbreviation) {
    if (DataManager* data = _gameController ? _gameController->DataManager() : nullptr) data->SetSelectedTeam(abbreviation);
}

// ---- buttons ----

void FTUXTeamSelectionScreen::OnSelectButtonClicked() {
    if (!InputEnabled() || _leaving) return;
    UI::UiSound::Play(ClickSound);
    // Checked before any flag is set, so a tap without a team leaves the screen usable and
    // unconfirmed.
    const std::string confirmed = SelectedTeamAbbr();
    if (confirmed.empty()) return;
    // The two flags do different work: _didSelect stops OnViewDestroy from restoring the starting
    // team, while _leaving drops further taps and keeps OnFocusChanged from turning input on
    // again.
    _didSelect = true;
    _leaving = true;
    SelectTeam(confirmed);
    // The stored game index goes only with a real change of team: opening with A and confirming B
    // removes it, confirming A keeps it.
    if (!_startingTeamAbbr.empty() && _startingTeamAbbr != confirmed) {
        if (Tandrel::PrefsManager* prefs = _gameController ? _gameController->PrefsManager() : nullptr)
            prefs->Remove(CurrentGameIndexKey);
    }
    if (_hasCompletedFTUX)
        Engine::StartRoutine(*this, LoadMainMenu(), "LoadMainMenu");
    else
        Engine::StartRoutine(*this, LoadGenderSelect(), "LoadGenderSelect");
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) analytics->SendTaggingAction("team", "home", "landing");
    // Raised on each confirmed exit, even when the team stayed the same, with this screen as
    // sender and no arguments.
    if (_gameController)
        _gameController->EventObserver().Call(std::string(EventConstants::AvatarUpdatedEvent), this, nullptr);
}

void FTUXTeamSelectionScreen::OnCloseButtonClicked() {
    // OnSelectButtonClicked makes the same check, but only after the line below has changed the
    // team; a tap during leaving would then overwrite the confirmed pick.
    if (!InputEnabled() || _leaving) return;
    // Undoes the player's picks; the select steps then confirm the team the screen opened with.
    SelectTeam(_startingTeamAbbr);
    OnSelectButtonClicked();
}

// ---- leaving ----

Engine::Routine FTUXTeamSelectionScreen::LoadGenderSelect() { return LoadNext(AssetPaths::UI::FTUX::FTUXGenderSelectionScreen); }

Engine::Routine FTUXTeamSelectionScreen::LoadMainMenu() { return LoadNext(AssetPaths::UI::MainMenuScreen); }

// The routine holds only a view of the path across its wait, so the text must outlive it. Both
// callers pass asset path constants.
Engine::Routine FTUXTeamSelectionScreen::LoadNext(std::string_view screen) {
    SetInputEnabled(false);
    // Input is off before the wait, and the push comes after it, so the click handler that started
    // the routine can finish its analytics and event call while this screen is still in place.
    co_await Engine::EndOfFrame();
    Tandrel::ViewStackManager* views = _gameController ? _gameController->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    // A missing stack or template is only logged; the screen closes in either case.
    const Engine::TemplatePtr source = _gameController ? _gameController->GetAsset<Engine::Template>(screen) : nullptr;
    if (screens && source)
        screens->Push(source);
    else
        Engine::Log::Warning(fmt::format("{} cannot show {}", ClassTag, screen));
    // Pushing on the single-view stack has closed this screen already; closing again changes nothing.
    Close(false);
}

} // namespace Zorvex::Project

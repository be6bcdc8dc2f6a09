#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/View.h"
#include "game/ui/widgets/TeamToggleControl.h"

#include <map>
#include <string>
#include <string_view>

namespace Zorvex::Tandrel {
class EventArgs;
}

namespace Zorvex::Project {

class GameController;

// The favourite-team picker: a grid of team tiles (one per league team, by city), a title with
// the chosen team's name, a select button and, once the first run is done, a close button. It is
// the first screen of a new player and later the change-team screen. Picking a tile selects the
// team in the data manager at once; select confirms it (during the first run leading on to the
// look selection, else back to the home screen), close puts back the team the screen opened
// with. A screen that goes away unconfirmed restores that team too.
class FTUXTeamSelectionScreen final : public Tandrel::View {
public:
    static constexpr std::string_view ClickSound = "Audio/SFX/FTUX_Generic_Click";
    static constexpr std::string_view AppearSound = "Audio/SFX/ViewAppear";
    static constexpr std::string_view DisappearSound = "Audio/SFX/ViewDisappear";
    static constexpr std::string_view CurrentGameIndexKey = "CurrentGameIndex";
    // Tiles per column of the grid: a cell is a sixth of the grid's height.
    static constexpr float CellsPerHeight = 6.0f;

    // Template settings; each may be missing.
    void SetGenericTeamAbbr(std::string abbreviation) { _genericTeamAbbr = std::move(abbreviation); }
    void SetSelectButton(Engine::Button* button) { _selectButton = button; }
    void SetCloseButton(Engine::Button* button) { _closeButton = button; }
    void SetTeamToggleContainer(Engine::Transform* container) { _teamToggleContainer = container; }
    void SetTeamToggleGroup(Engine::ToggleGroup* group) { _teamToggleGroup = group; }
    void SetTeamToggleTemplate(Engine::TemplatePtr tile) { _teamToggleTemplate = std::move(tile); }
    void SetTitleText(Engine::Text* title) { _titleText = title; }

    const std::string& GenericTeamAbbr() const { return _genericTeamAbbr; }
    const std::string& StartingTeamAbbr() const { return _startingTeamAbbr; }
    bool HasCompletedFTUX() const { return _hasCompletedFTUX; }
    bool DidSelect() const { return _didSelect; }
    // The tile of each team, by abbreviation (filled as the screen starts).
    const std::map<std::string, Engine::Ref<TeamToggleControl>>& TeamToggles() const { return _teamToggles; }

    void OnTeamChanged(const void* sender, const Tandrel::EventArgs* args);
    void OnSelectButtonClicked();
    void OnCloseButtonClicked();

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool hasFocus) override;
    Engine::TweenHandle TweenAnimateIn() override;
    Engine::TweenHandle TweenAnimateOut() override;

private:
    Engine::Routine LoadGenderSelect();
    Engine::Routine LoadMainMenu();
    Engine::Routine LoadNext(std::string_view screen);
    void ShowSelectedTeamTitle();
    void UpdateTiles();
    void SelectTeam(const std::string& abbreviation);
    std::string SelectedTeamAbbr() const;

    std::string _genericTeamAbbr = "Plenz";
    Engine::Ref<Engine::Button> _selectButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Transform> _teamToggleContainer;
    Engine::Ref<Engine::ToggleGroup> _teamToggleGroup;
    Engine::TemplatePtr _teamToggleTemplate;
    Engine::Ref<Engine::Text> _titleText;
    GameController* _gameController = nullptr;
    std::map<std::string, Engine::Ref<TeamToggleControl>> _teamToggles;
    bool _hasCompletedFTUX = false;
    bool _didSelect = false;
    bool _subscribed = false;
    // Select and close lead away once: a second tap before the screen has gone does nothing.
    bool _leaving = false;
    std::string _startingTeamAbbr;
};

} // namespace Zorvex::Project

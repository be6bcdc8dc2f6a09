/*
 * Fills a scroll view with theme tiles and applies the chosen one on confirm. OnViewStart wires
 * the buttons and builds the tiles, each of which reports taps to HandleThemeSelected, which keeps
 * _selected up to date. Confirm compares _selected with _startingTheme, the theme found current
 * when the tiles were built. Both buttons then end the timed screen event and pop the overlay
 * stack.
 */
#include "game/avatar/room/AvatarThemeSelectorOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "framework/utils/EnumUtils.h"
#include "game/avatar/room/AvatarThemeSelector.h"
#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <string>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClickSound = "Audio/SFX/UI_ButtonClick_Generic";

std::string Key(std::string_view key) { return std::string(key); }

} // namespace

AvatarThemeSelector* AvatarThemeSelectorOverlay::Selected() const { return _selected.Get(); }

void AvatarThemeSelectorOverlay::SetParts(const Parts& parts) {
    _confirmButton = parts.confirmButton;
    _cancelButton = parts.cancelButton;
    _themeSelectorTemplate = parts.themeSelectorTemplate;
}

void AvatarThemeSelectorOverlay::OnViewCreate() {
    // Only a warning: InitThemeSelectors then builds no tiles, and the two buttons still work.
    if (!_themeSelectorTemplate)
        Engine::Log::Warning("[AvatarThemeSelectorOverlay] there is no selector template to fill the list with");
    // Starts the timed event that TrackNavigation ends; both must use the same key.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackTimedEvent(Key(UserDefines::AnalyticsKeys::AvatarTheme_ScreenView));
}

void AvatarThemeSelectorOverlay::OnViewStart() {
    if (Engine::Button* button = _confirmButton.Get())
        button->OnClick().AddListener({this, &AvatarThemeSelectorOverlay::OnConfirmPressed});
    if (Engine::Button* button = _cancelButton.Get())
        button->OnClick().AddListener({this, &AvatarThemeSelectorOverlay::OnCancelPressed});
    InitThemeSelectors();
}

void AvatarThemeSelectorOverlay::OnViewDestroy() {
    // Takes off the listeners OnViewStart added, so the buttons no longer call into a destroyed
    // view.
    if (Engine::Button* button = _confirmButton.Get())
        button->OnClick().RemoveListener({this, &AvatarThemeSelectorOverlay::OnConfirmPressed});
    if (Engine::Button* button = _cancelButton.Get())
        button->OnClick().RemoveListener({this, &AvatarThemeSelectorOverlay::OnCancelPressed});
}

void AvatarThemeSelectorOverlay::InitThemeSelectors() {
    const AvatarThemeManager* manager = AvatarThemeManager::Find();
    // Returning here leaves _selected empty, and confirm then closes without changing the theme.
    if (!manager || manager->AllThemes().empty() || !_themeSelectorTemplate) return;
    Engine::ScrollRect* scroll = GetSceneObject().GetComponentInChildren<Engine::ScrollRect>(true);
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;

    const AvatarThemeManager::ThemePtr& current = manager->CurrentTheme();
    const auto& themes = manager->AllThemes();
    // Highest id first.
    for (auto it = themes.rbegin(); it != themes.rend(); ++it) {
        const AvatarThemeManager::ThemePtr& theme = *it;
        Engine::SceneObject* copy = GetScene().Instantiate(_themeSelectorTemplate, content);
        if (!copy) continue;
        AvatarThemeSelector* tile = copy->GetComponent<AvatarThemeSelector>();
        if (!tile) {
            Engine::Log::Error("[AvatarThemeSelectorOverlay] the selector template has no AvatarThemeSelector");
            continue;
        }
        // Init refuses a null theme; the copy is destroyed so that no blank tile stays in the
        // list.
        if (!tile->Init(theme.get())) {
            GetScene().Destroy(copy);
            continue;
        }
        // When the manager has no current theme, the Default tile counts as the current one.
        const bool isCurrent = current ? theme->ID == current->ID : theme->ID == AssetConstants::AvatarThemeID::Default;
        if (isCurrent) {
            // The baseline for confirm, taken from the same tile that becomes the first selection,
            // so confirming untouched changes nothing.
            _startingTheme = theme->ID;
            tile->SetHighlight(true);
            _selected = tile;
        } else {
            tile->SetHighlight(false);
        }
        tile->OnThemeSelected += {this, &AvatarThemeSelectorOverlay::HandleThemeSelected};
    }
    scroll->SetHorizontalNormalizedPosition(0.0f);
}

void AvatarThemeSelectorOverlay::PlayClick() { UI::UiSound::Play(ClickSound); }

void AvatarThemeSelectorOverlay::HandleThemeSelected(AvatarThemeSelector& newSelection) {
    PlayClick();
    // The tapped tile has lit itself before raising the event, so what remains is to darken the
    // previous one. Tapping the selected tile again must not darken it, hence the comparison.
    if (AvatarThemeSelector* previous = _selected.Get(); previous && previous != &newSelection) previous->SetHighlight(false);
    _selected = &newSelection;
    newSelection.SetHighlight(true);
}

void AvatarThemeSelectorOverlay::OnConfirmPressed() {
    PlayClick();
    // A press while input is off still clicks but does nothing more. Input goes off before the
    // work starts, so a second press on either button can't pop another overlay.
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    // Compares ids, not taps: starting on Default, choosing another tile and then Default again
    // ends with equal ids, so neither the theme change nor its analytics action happens.
    if (const AvatarThemeSelector* selected = _selected.Get(); selected && selected->ThemeID() != _startingTheme) {
        if (AvatarThemeManager* manager = AvatarThemeManager::Find()) manager->ChangeTheme(selected->ThemeID());
        if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
            // The name is optional; an id without one is sent as an empty "background" value.
            const auto name = Tandrel::EnumUtils::GetName(selected->ThemeID());
            analytics->TrackAction(Key(UserDefines::AnalyticsKeys::AvatarTheme_Confirmed),
                                   AnalyticsParameters{{"background", name ? std::string(*name) : std::string()}});
        }
    }
    // Sent whether or not the theme changed, and before the pop, while this view is still on the
    // stack.
    TrackNavigation("confirm");
    PopOverlays();
}

void AvatarThemeSelectorOverlay::OnCancelPressed() {
    PlayClick();
    if (!InputEnabled()) return;
    SetInputEnabled(false);
    TrackNavigation("close");
    PopOverlays();
}

void AvatarThemeSelectorOverlay::TrackNavigation(std::string_view exitAction) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(Key(UserDefines::AnalyticsKeys::AvatarTheme_ScreenView),
                                      AnalyticsParameters{{"navigation", std::string(exitAction)}});
}

// Pops whatever is on top of the "Overlays" stack without naming this view, so it relies on this
// overlay being the top one. If the controller, its view manager or the stack is absent, nothing
// is popped and input stays off.
void AvatarThemeSelectorOverlay::PopOverlays() {
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    if (Tandrel::IViewStack* overlays = views ? (*views)["Overlays"] : nullptr) overlays->Pop(false);
}

} // namespace Zorvex::Project

/*
 * Loads the theme records on creation, keeps them sorted by ID and holds one of them as active.
 * The start hook reads the stored choice and passes it to ChangeTheme, the same path later
 * switches take, which saves, announces and restarts the music. The list has to be filled before a
 * theme is chosen, since the lookup searches only that list.
 */
#include "game/avatar/themes/AvatarThemeManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "game/avatar/themes/AvatarRoomTheme.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/services/AvatarThemeEventArgs.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Zorvex::Project {

namespace {

// Compares the ID alone, so records that share one count as equal and the stable sort keeps their
// incoming order.
bool ById(const AvatarThemeManager::ThemePtr& a, const AvatarThemeManager::ThemePtr& b) { return a->ID < b->ID; }

} // namespace

AvatarThemeManager* AvatarThemeManager::Find() {
    const GameController* root = GameController::Instance();
    return root ? dynamic_cast<AvatarThemeManager*>(root->AvatarThemeManager()) : nullptr;
}

std::optional<std::string> AvatarThemeManager::CurrentMenuMusicPath() const {
    if (!_activeTheme) return std::nullopt;
    return _activeTheme->menuMusicPath;
}

void AvatarThemeManager::OnCreate() { LoadThemes(); }

void AvatarThemeManager::OnStart() {
    const GameController* root = GameController::Instance();
    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    const auto stored = prefs ? prefs->GetEnum(UserDefines::Keys::SelectedAvatarTheme, AssetConstants::AvatarThemeID::Default)
                              : AssetConstants::AvatarThemeID::Default;
    ChangeTheme(stored);
}

void AvatarThemeManager::LoadThemes() {
    std::vector<ThemePtr> themes;
    for (const auto& [name, json] : Engine::Resources::LoadAll<nlohmann::ordered_json>(THEME_FOLDER)) {
        // A record without JSON, or one that yields no theme, is skipped and the others still
        // load.
        if (!json) continue;
        if (auto theme = AvatarRoomTheme::FromJson(*json, std::string(THEME_FOLDER) + "/" + name)) themes.push_back(std::move(theme));
    }
    SetThemes(std::move(themes));
}

void AvatarThemeManager::SetThemes(std::vector<ThemePtr> themes) {
    // Nulls must go before the sort, because ById and FindTheme dereference each entry.
    std::erase(themes, nullptr);
    std::stable_sort(themes.begin(), themes.end(), ById);
    _themes = std::move(themes);
}

AvatarThemeManager::ThemePtr AvatarThemeManager::FindTheme(AssetConstants::AvatarThemeID byID) const {
    // Searching from the back after a stable sort lets a record supplied later override an earlier
    // one with the same ID.
    for (auto it = _themes.rbegin(); it != _themes.rend(); ++it)
        if ((*it)->ID == byID) return *it;
    return nullptr;
}

void AvatarThemeManager::ChangeTheme(AssetConstants::AvatarThemeID newThemeID) {
    if (_activeTheme && _activeTheme->ID == newThemeID) return;
    _activeTheme = FindTheme(newThemeID);
    if (!_activeTheme) _activeTheme = FindTheme(AssetConstants::AvatarThemeID::Default);
    // With neither the wanted record nor Default, no theme is active from here on, and nothing is
    // stored or announced.
    if (!_activeTheme) {
        Engine::Log::Warning(fmt::format("{0}: Default theme definition does not exist in Resources/{1}/",
                                         GetSceneObject().Name(), THEME_FOLDER));
        return;
    }
    GameController* root = GameController::Instance();
    if (!root) return;
    // Stores the ID of the theme found, not the one asked for, so a fallback to Default is saved
    // as Default.
    if (Tandrel::PrefsManager* prefs = root->PrefsManager())
        prefs->SetEnum(UserDefines::Keys::SelectedAvatarTheme, _activeTheme->ID);
    // The arguments live on this stack frame, so a listener must not keep the pointer after the
    // call.
    const Vimble::Events::AvatarThemeEventArgs args(_activeTheme);
    root->EventObserver().Call(std::string(EventConstants::AvatarThemeChanged), this, &args);
    const Tandrel::ModeManager* modes = root->ModeManager();
    // The new theme is already active here, so CurrentMenuMusicPath gives its track when the music
    // restarts.
    if (auto* menu = modes ? dynamic_cast<MenuMode*>(modes->CurrentMode()) : nullptr) {
        menu->StopMusic();
        menu->RestartMusic();
    }
}

} // namespace Zorvex::Project

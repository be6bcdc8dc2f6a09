/*
 * Holds the active theme and switches it by type. Configure only stores the definitions, so it
 * must run before OnCreate for the default to become active there. When no entry matches,
 * SetActiveTheme keeps the current theme while LoadActiveTheme clears it.
 */
#include "game/data/services/ThemeManager.h"

#include "engine/core/Log.h"
#include "framework/utils/EnumUtils.h"

#include <string>

namespace Zorvex::Project {

namespace {

// Falls back to the number for a value that has no name, so the warning can still be written.
std::string NameOf(ThemeType type) {
    const auto name = Tandrel::EnumUtils::GetName(type);
    return name ? std::string(*name) : std::to_string(static_cast<int32_t>(type));
}

} // namespace

// Leaves the active theme alone, but pointers returned earlier by FindThemeDefinition no longer
// hold, since they point into the replaced list.
void ThemeManager::Configure(ThemeDefinitionList list) {
    themes = std::move(list.themes);
    defaultTheme = std::move(list.defaultTheme);
}

void ThemeManager::OnCreate() {
    _theme = defaultTheme.asset;
    if (!_theme) Engine::Log::Warning("[ThemeManager]OnCreate- The default theme has no asset; no theme is active");
}

bool ThemeManager::SetActiveTheme(ThemeType type) {
    if (type == ThemeType::Normal) {
        _theme = defaultTheme.asset;
        // True even when the default has no asset; the active theme is then none.
        return true;
    }
    const ThemeDefinition* definition = FindThemeDefinition(type);
    if (!definition) {
        Engine::Log::Warning("[ThemeManager]SetActiveTheme- No theme of type " + NameOf(type) +
                             "; the active theme stays");
        return false;
    }
    _theme = definition->asset;
    return true;
}

const ThemeDefinition* ThemeManager::FindThemeDefinition(ThemeType type) const {
    for (const ThemeDefinition& definition : themes) {
        if (!definition.asset) {
            // The key includes the entry's name, so entries with different names are each
            // reported.
            Engine::Log::Once(Engine::LogLevel::Warning, "ThemeManager.EntryWithoutAsset." + definition.name,
                              "[ThemeManager]FindThemeDefinition- The theme entry '" + definition.name +
                                  "' has no asset and is passed over");
            continue;
        }
        if (definition.asset->id == type) return &definition;
    }
    return nullptr;
}

std::shared_ptr<const Theme> ThemeManager::LoadActiveTheme(ThemeType type) {
    const ThemeDefinition* definition = FindThemeDefinition(type);
    // Normal gets no special treatment here: it is searched for in `themes`, not taken from the
    // default.
    _theme = definition ? definition->asset : nullptr;
    return _theme;
}

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Component.h"
#include "game/data/constants/ThemeType.h"
#include "game/data/services/Theme.h"
#include "game/data/services/ThemeDefinition.h"
#include "game/data/services/ThemeDefinitionList.h"

#include <memory>
#include <vector>

namespace Zorvex::Project {

// The seasonal field theme: the list of available themes and the active one, which the field, the
// game controllers and the HUD read when a game is set up. A component on the composition root's
// own object; the scene fills `themes` and `defaultTheme` before the component is created, and the
// default theme becomes active then. The active theme is not stored between runs.
class ThemeManager final : public Engine::Component {
public:
    std::vector<ThemeDefinition> themes;
    ThemeDefinition defaultTheme;

    // Sets both lists from what the scene read.
    void Configure(ThemeDefinitionList list);

    const std::shared_ptr<const Theme>& ActiveTheme() const { return _theme; }
    void SetActiveThemeAsset(std::shared_ptr<const Theme> theme) { _theme = std::move(theme); }

    // Normal: the default definition's asset becomes active, true. Any other type: the first
    // definition of that type; false and the active theme stays when there is none.
    bool SetActiveTheme(ThemeType type);
    // The first definition in list order whose asset's id is `type`; entries without an asset are
    // passed over (logged once).
    const ThemeDefinition* FindThemeDefinition(ThemeType type) const;
    // Makes the asset of FindThemeDefinition active (none when not found) and returns it.
    std::shared_ptr<const Theme> LoadActiveTheme(ThemeType type);

    void OnCreate() override;

private:
    std::shared_ptr<const Theme> _theme;
};

} // namespace Zorvex::Project

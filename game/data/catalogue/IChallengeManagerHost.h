#pragma once

#include "engine/core/Object.h"
#include "framework/MultiEventObserver.h"
#include "game/data/constants/ThemeType.h"

#include <string>
#include <string_view>

namespace Zorvex::Project {

class DataManager;
class ThemeManager;

// What the challenge catalogue takes from the game root; the composition root implements it.
class IChallengeManagerHost {
public:
    virtual ~IChallengeManagerHost() = default;

    // The engine object whose life is the root's: the catalogue binds again once it is gone.
    virtual Engine::ObjectId HostObjectId() const = 0;
    virtual DataManager* GetDataManager() = 0;
    virtual ThemeManager* GetThemeManager() = 0;
    // The game-wide keyed event hub ("TeamChanged").
    virtual Tandrel::MultiEventObserver<std::string>& GetEventObserver() = 0;
    // Plays the click and stores the field as the selected one.
    virtual void SetFieldSelection(std::string_view field, ThemeType fieldTheme) = 0;

protected:
    IChallengeManagerHost() = default;
    IChallengeManagerHost(const IChallengeManagerHost&) = default;
    IChallengeManagerHost& operator=(const IChallengeManagerHost&) = default;
};

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/constants/AssetPaths.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Image;
class Sprite;
}
namespace Zorvex::Tandrel {
class EventArgs;
}
namespace Zorvex::Vimble {
struct KorvoTeamData;
}

namespace Zorvex::Project::UI {

// Shows the selected team's logo of one kind, following every team change; a temporary team shows
// until the next change. Without a team the logo image is switched off.
class TeamLogoControl : public Engine::Component {
public:
    Engine::Ref<Engine::Image> logoImage;
    AssetPaths::Team::Asset logoType = AssetPaths::Team::Asset::Logo;

    void UpdateTeam();
    void SetTempTeam(const Vimble::KorvoTeamData& team);
    void OnTeamChanged(const void* sender, const Tandrel::EventArgs* args);

    const std::shared_ptr<Engine::Sprite>& LogoSprite() const { return _logoSprite; }
    // The abbreviation of the team shown; empty without one.
    const std::string& TeamShown() const { return _team; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeSelectedTeam();

    bool _subscribed = false;
    std::shared_ptr<Engine::Sprite> _logoSprite;
    // Kept by abbreviation: the team records belong to the data manager.
    std::string _team;
};

} // namespace Zorvex::Project::UI

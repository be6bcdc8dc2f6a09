#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}
namespace Zorvex::Tandrel {
class EventArgs;
}

namespace Zorvex::Project::UI {

// Shows the selected team's city and nickname, following every team change. Without a selected
// team the texts stay as they are.
class SelectTeamButton : public Engine::Component {
public:
    Engine::Ref<Engine::Text> teamCityText;
    Engine::Ref<Engine::Text> teamNicknameText;

    void UpdateTeam();
    void OnTeamChanged(const void* sender, const Tandrel::EventArgs* args);

    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

} // namespace Zorvex::Project::UI

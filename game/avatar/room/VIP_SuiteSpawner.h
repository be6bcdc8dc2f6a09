#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Zorvex::Project {

// Places the room's suite model (child "Model", on the avatar layer) and paints it in a team's room
// colours and large logo; the selected team when it first becomes active.
class VIP_SuiteSpawner : public Engine::Component {
public:
    // Placed value: the suite model's template (set before the object becomes active).
    Engine::TemplatePtr suiteTemplate;

    // Nothing for an abbreviation without a team record.
    void SetTeam(const std::string& teamAbbre);
    const std::vector<Engine::Ref<Engine::Renderer>>& Renderers() const { return _renderers; }

    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    bool _painted = false;
};

} // namespace Zorvex::Project

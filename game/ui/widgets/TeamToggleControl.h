#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/records/Guid.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace Engine {
class Image;
class SceneObject;
class Text;
class Toggle;
}
namespace Zorvex::Vimble {
struct KorvoTeamData;
}

// One tile of a team picker (or of a schedule): the team's small logo and a label under it.
// Switching a team tile on selects that team; the chosen tile grows and cannot be switched off by
// tapping it again. A locked tile takes no input.
class TeamToggleControl : public Engine::Component {
public:
    static constexpr float SCHEDULE_SCALE_VALUE = 1.1f;
    static constexpr float ChosenScale = 1.3f;
    static constexpr float WeekTextRise = 10.0f;

    std::function<void(TeamToggleControl*, const Zorvex::Project::Guid&)> OnScheduleTileSelected;

    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> teamLogo;
    Engine::Ref<Engine::Text> weekText;
    Engine::Ref<Engine::SceneObject> lockObj, alphaObj, checkMarkObj;

    void Initialize(const Zorvex::Vimble::KorvoTeamData& teamData, bool scheduleTile, bool locked, bool canComplete,
                    const Zorvex::Project::Guid& gameId);
    void SetDefaultTextPosition();
    Engine::Toggle* GetToggle() const { return toggle.Get(); }
    void SetScale(bool e);
    void UpdateWeekText(const std::string& text);
    void OnClickTeamButton(bool isTrue);

    const std::string& Team() const { return _team; }
    void SetTeam(std::string team) { _team = std::move(team); }
    const Zorvex::Project::Guid& GameID() const { return _gameId; }
    float ScaleValue() const { return SCHEDULE_SCALE_VALUE; }

    void OnDestroy() override;

private:
    std::string _team;
    bool _scheduleTile = false;
    bool _subscribed = false;
    Zorvex::Project::Guid _gameId;
    glm::vec3 _defaultTextPosition{0.0f};
};

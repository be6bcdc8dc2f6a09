#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/records/KorvoTeamGameData.h"

#include <vector>

namespace Zorvex::Project {

// The schedule panel of the weekly-challenge screen: this week's and the next two weeks' games with
// the days left until each, sliding open and shut from its button.
class WeeklyChallengesSchedule : public Engine::Component {
public:
    // How far the panel slides, and how long it takes.
    static constexpr float SLIDE_DISTANCE = 900.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    // Set by the template; `_weeklyManager` is the scene's weekly-challenge manager when left empty.
    Engine::Ref<Engine::Button> _scheduleButton;
    Engine::Ref<Engine::SceneObject> _downArrow;
    Engine::Ref<Engine::Image> _nowImage;
    Engine::Ref<Engine::Image> _nextImage;
    Engine::Ref<Engine::Image> _nextNextImage;
    Engine::Ref<Engine::Text> _titleDaysLeft;
    Engine::Ref<Engine::Text> _nextGameDaysLeft;
    Engine::Ref<Engine::Text> _nextNextGameDaysLeft;
    Engine::Ref<WeeklyChallengeManager> _weeklyManager;

    void OnCreate() override;
    void OnDestroy() override;

    // Slides the panel open or shut (ignored while it moves) and reports the look at the schedule.
    void OnScheduleClicked();
    void DelayedHide() { OnScheduleClicked(); }
    // Kept for the screen that hands over the league schedule; the panel does not show it.
    void Init(const std::vector<Vimble::KorvoTeamGameData>& games, const Vimble::KorvoTeamData* selectedTeam);

    bool IsScheduleOpen() const { return _scheduleOpen; }
    bool IsAnimating() const { return _animating; }

private:
    void ShowWeeks();
    void SetVerticalPosition(float y);
    void OnSlideComplete();

    bool _scheduleOpen = false;
    bool _animating = false;
};

} // namespace Zorvex::Project

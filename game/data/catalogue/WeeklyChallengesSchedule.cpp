/*
 * Fills a panel with this week's and the next two weeks' challenge pictures and day counts, and
 * slides it vertically when its button is clicked. OnCreate hooks up the button, finds the manager
 * and fills the panel once; the code here does not refresh it later. A click starts a tween that
 * feeds SetVerticalPosition, and OnSlideComplete then flips the open state. The animating flag
 * joins the two ends of a slide: it is set on the click, cleared on completion, and blocks clicks
 * in between.
 */
#include "game/data/catalogue/WeeklyChallengesSchedule.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/catalogue/WeeklyChallengeManager.h"
#include "game/data/constants/UserDefines.h"

#include <fmt/format.h>

#include <string>

namespace Zorvex::Project {

void WeeklyChallengesSchedule::OnCreate() {
    if (Engine::Button* button = _scheduleButton.Get())
        button->OnClick().AddListener(Engine::Delegate<void()>(this, &WeeklyChallengesSchedule::OnScheduleClicked));
    // A manager set by the template wins over the scene search. This must come before ShowWeeks,
    // which reads the reference and leaves the panel unfilled when it is empty.
    if (!_weeklyManager) _weeklyManager = GetScene().FindObjectOfType<WeeklyChallengeManager>(true);
    ShowWeeks();
}

void WeeklyChallengesSchedule::OnDestroy() {
    if (Engine::Button* button = _scheduleButton.Get())
        button->OnClick().RemoveListener(Engine::Delegate<void()>(this, &WeeklyChallengesSchedule::OnScheduleClicked));
}

void WeeklyChallengesSchedule::ShowWeeks() {
    const WeeklyChallengeManager* manager = _weeklyManager.Get();
    if (!manager) {
        Engine::Log::Warning("[WeeklyChallengesSchedule]OnCreate- no weekly-challenge manager; the schedule stays empty");
        return;
    }
    const int daysLeft = manager->DaysUntilRollover();
    if (Engine::Text* text = _titleDaysLeft.Get()) text->SetText(std::to_string(daysLeft));
    if (Engine::Text* text = _nextGameDaysLeft.Get()) text->SetText(fmt::format("{0} DAYS", daysLeft));
    // The game after next starts one full week after the coming rollover: with 3 days left the two
    // labels read "3 DAYS" and "10 DAYS".
    if (Engine::Text* text = _nextNextGameDaysLeft.Get()) text->SetText(fmt::format("{0} DAYS", daysLeft + 7));
    if (Engine::Image* image = _nowImage.Get()) image->SetSprite(manager->WeeklyChallengeThumb());
    if (Engine::Image* image = _nextImage.Get()) image->SetSprite(manager->NextWeekThumb());
    if (Engine::Image* image = _nextNextImage.Get()) image->SetSprite(manager->NextNextWeekThumb());
}

void WeeklyChallengesSchedule::OnScheduleClicked() {
    // The target is measured from the current height, so a second slide begun halfway would come
    // to rest away from both the open and the shut position.
    if (_animating) return;
    _animating = true;
    const float from = GetTransform().LocalPosition().y;
    // The open flag still holds the state before the click. From a shut height of 0 the panel goes
    // to 900, and the next click brings it from 900 back to 0.
    const float to = _scheduleOpen ? from - SLIDE_DISTANCE : from + SLIDE_DISTANCE;
    Engine::Tween::Value(*this, from, to, SLIDE_SECONDS,
                         Engine::Delegate<void(float)>(this, &WeeklyChallengesSchedule::SetVerticalPosition))
        .SetEase(Engine::Ease::OutBack)
        .OnComplete(Engine::Delegate<void()>(this, &WeeklyChallengesSchedule::OnSlideComplete));

    const int daysLeft = _weeklyManager ? _weeklyManager->DaysUntilRollover() : 0;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance()) {
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsWeeklyChallengesKeys::Screen_WeeklyChallengeMenu_Schedule),
                                      AnalyticsParameters{{"days_left", std::to_string(daysLeft)}});
    } else {
        Engine::Log::Warning("[WeeklyChallengesSchedule]OnScheduleClicked- no analytics manager; the event is not sent");
    }
}

void WeeklyChallengesSchedule::Init(const std::vector<Vimble::KorvoTeamGameData>& /*games*/,
                                    const Vimble::KorvoTeamData* /*selectedTeam*/) {}

void WeeklyChallengesSchedule::SetVerticalPosition(float y) {
    glm::vec3 position = GetTransform().LocalPosition();
    position.y = y;
    GetTransform().SetLocalPosition(position);
}

void WeeklyChallengesSchedule::OnSlideComplete() {
    // The flip comes first because the arrow's angle is chosen from the new state: 90 degrees when
    // open, -90 when shut.
    _scheduleOpen = !_scheduleOpen;
    if (Engine::SceneObject* arrow = _downArrow.Get())
        arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _scheduleOpen ? 90.0f : -90.0f});
    _animating = false;
}

} // namespace Zorvex::Project

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"
#include "game/data/analytics/AnalyticsParameters.h"
#include "game/data/catalogue/WeeklyChallengesSchedule.h"
#include "game/ui/weekly/WeeklyChallengeScoreEntry.h"
#include "game/ui/weekly/WeeklyRewards.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace Zorvex::Project {
class WeeklyChallengeManager;
struct WeeklyChallenge;
}

namespace Zorvex::Project::UI {

// The lobby of the week's game: its picture, the schedule of the coming weeks, the five score-tier
// rows with what each place pays and which are claimed, play and back. The visit is timed from the
// screen's creation and ended once, when the player leaves, with what the visit was and where the
// player went.
class WeeklyChallengesScreen : public Tandrel::View {
public:
    static constexpr std::string_view FirstVisitKey = "FIRST_TIME_VISITING_WEEKLYCHALLENGEMENU";

    // Set by the template.
    Engine::Ref<WeeklyChallengesSchedule> _scheduleView;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _playButton;
    // Index 0 is first place; empty slots are skipped.
    std::array<Engine::Ref<WeeklyChallengeScoreEntry>, WeeklyRewards::PLACE_COUNT> _scoreEntries;
    Engine::Ref<Engine::Transform> _scoreEntryParent;
    Engine::Ref<Engine::Image> _challengeImage;
    Engine::Ref<Engine::SceneObject> _imageRoot;

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

    void OnBackClicked();
    // Starts the week's game on a copy of the week's goal record, which the game owns.
    void OnPlayClicked();

private:
    Engine::Routine AnimateIn();
    static void BounceIn(Engine::SceneObject& pObject, const glm::vec3& pLargestScale, const glm::vec3& pFinalScale,
                         float pDelay);
    void TrackNavigation(const std::string& target);
    // What the visit was, sent when it ends.
    void TrackVisit();
    // Ends the screen's timed event once; `target` empty when the screen went without a tap.
    void EndVisit(const std::string& target);

    Engine::Ref<WeeklyChallengeManager> _weeklyChallengeManager;
    AnalyticsParameters _visit;
    bool _visitStarted = false;
    bool _visitEnded = false;
};

} // namespace Zorvex::Project::UI

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/data/analytics/AnalyticsParameters.h"
#include "game/data/catalogue/WeeklyChallengesSchedule.h"
#include "game/shell/AvatarAnimationPlayer.h"
#include "game/ui/weekly/WeeklyChallengeScoreEntry.h"
#include "game/ui/weekly/WeeklyRewards.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Zorvex::Project {
class WeeklyChallengeManager;
struct WeeklyChallenge;
}

namespace Zorvex::Project::UI {

// Where a weekly game ends and pays: the previous best against the score just made, then the five
// score-tier rows light up from fifth place as far as the score reaches, each place reached for the
// first time this week (and first place reached again) raining its coins into the coin counter on
// the row's own coin shower. Whatever the rains have not been handed when the screen goes is paid
// then, so leaving early pays the full amount once. The visit is timed from the screen's creation
// and ended once, when the player leaves, with how the game went and where the player went.
class PostWeeklyChallengeScreen : public Tandrel::View {
public:
    static constexpr Engine::Color ZERO_ALPHA{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 ZERO_SCALE{0.0f, 0.0f, 0.0f};
    static constexpr std::string_view AvatarMissing = "AVATAR IS NULL";

    // Set by the template; any may be missing.
    Engine::Ref<WeeklyChallengesSchedule> _scheduleView;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _replayButton;
    // Index 0 is first place; empty slots are skipped by both steps.
    std::array<Engine::Ref<WeeklyChallengeScoreEntry>, WeeklyRewards::PLACE_COUNT> _scoreEntries;
    Engine::Ref<Engine::RawImage> _avatarRender;
    Engine::Ref<Engine::Image> _highScoreImage;
    Engine::Ref<Engine::Image> _yourScoreImage;
    Engine::Ref<Engine::SceneObject> _currency;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<AvatarAnimationPlayer> _avatarAnimation;
    Engine::Ref<Engine::SceneObject> _firstStepPanel;
    Engine::Ref<Engine::SceneObject> _newScoreContainer;
    Engine::Ref<Engine::Text> _highScoreText;
    Engine::Ref<Engine::Text> _currentScoreText;
    Engine::Ref<Engine::Text> _newScoreText;
    Engine::Ref<Engine::Text> _highScoreHeader;
    Engine::Ref<Engine::Text> _regularScoreHeader;
    Engine::Ref<Engine::SceneObject> _secondStepPanel;

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

    void SetInitialScore(int32_t pScore) { _score = pScore; }
    void OnBackClicked();
    // Restarts the week's game on a copy of the week's goal record.
    void OnPlayAgainClicked();

    // The win count as analytics groups it: the number up to 20, then "21-25", "26-30", "31-40", "41+".
    static std::string GetRangeFromValue(int value);

    int32_t Score() const { return _score; }
    // What this game earned, and what has been handed to rains or credited so far.
    int32_t Earned() const { return WeeklyRewards::Total(_payments); }
    int32_t Credited() const { return _credited; }

private:
    void SetAvatarCustom();
    void CheckAnalytics();
    void TrackNavigation(const std::string& target);
    // Ends the screen's timed event once; `target` empty when the screen went without a tap.
    void EndVisit(const std::string& target);
    Engine::Routine EndGameStep1();
    Engine::Routine EndGameStep2();
    WeeklyChallengeScoreEntry* Row(int index) const;
    int32_t Threshold(int index) const;
    // Pops a row as it lights up and rains what its place pays.
    void LightUpRow(int index);
    // Pays what place `index` + 1 earned: rained on its row's shower when the row is there, else
    // credited at once. Once per place.
    void PayPlace(int index, bool claimed);
    void ActivateParticles();
    static void BounceIn(Engine::SceneObject& pObject, const glm::vec3& pLargestScale, const glm::vec3& pFinalScale,
                         float pDelay);
    static void BounceIn(Engine::SceneObject& pObject, const glm::vec3& pFirstScale, const glm::vec3& pFinalScale,
                         float pDelay, float pFirstTime, float pSecondTime);
    static void AlphaIn(Engine::Graphic* graphic, float time);

    Engine::Ref<WeeklyChallengeManager> _weeklyChallengeManager;
    // The week's thresholds, first place first, copied at the start.
    std::vector<int32_t> _thresholds;
    int32_t _score = 0;
    int _highestRewardTier = 0;
    int32_t _highScore = 0;
    WeeklyRewards::Payments _payments{};
    std::array<bool, WeeklyRewards::PLACE_COUNT> _paid{};
    int32_t _credited = 0;
    AnalyticsParameters _visit;
    bool _visitStarted = false;
    bool _visitEnded = false;
};

} // namespace Zorvex::Project::UI

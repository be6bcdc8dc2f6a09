#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/View.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Zorvex::Project::UI {

// Offers an outside survey. Taking it opens the survey form and pays SURVEY_REWARD coins once,
// when the first of a burst of stars flying from the survey button to the coin counter lands; the
// burst ends by taking the overlay off its stack. Closing declines.
class SurveyOverlay final : public Tandrel::View {
public:
    static constexpr int SURVEY_REWARD = 300;
    static constexpr int STAR_COUNT = 10;
    static constexpr float START_DELAY = 0.5f;
    static constexpr float MIN_FLIGHT = 0.75f;
    static constexpr float MAX_FLIGHT = 1.25f;
    static constexpr float STAGGER = 0.015f;
    static constexpr float SETTLE_SECONDS = 1.75f;
    static constexpr float STAR_GROWTH = 2.25f;

    struct Parts {
        Engine::Button* closeButton = nullptr;
        Engine::Button* surveyButton = nullptr;
        Engine::SceneObject* starsContainer = nullptr;
        Engine::Image* starSpawnTemplate = nullptr;
    };

    void SetParts(const Parts& parts);

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

    // The stars of the burst in flight (for tests and the burst's end).
    int StarCount() const { return static_cast<int>(_starsList.size()); }

private:
    void OnBackClicked();
    void OnSurveyClicked();
    Engine::Routine SpawnStars(int amount);
    void LaunchStars(const glm::vec3& start, const glm::vec3& end);
    void OnStarArrived();
    // Credits the burst's coins unless they were credited already.
    void PayOut();
    void StopLoopSound();
    void ClearStars();

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _surveyButton;
    Engine::Ref<Engine::SceneObject> _starsContainer;
    Engine::Ref<Engine::Image> _starSpawnTemplate;
    std::vector<Engine::Ref<Engine::Image>> _starsList;
    Engine::Ref<Engine::AudioSource> _starCoinPayoutLoop;
    // One survey pays once: set by the first tap on the survey button.
    bool _surveyTaken = false;
    int _owed = 0;
};

} // namespace Zorvex::Project::UI

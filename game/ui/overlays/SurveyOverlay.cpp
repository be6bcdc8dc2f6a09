/*
 * Opens a survey link once and pays a reward for it with a burst of stars flying to the coin
 * counter. The press notes the reward in _owed and starts the SpawnStars routine, which waits,
 * starts the sounds and launches the stars. The first star to land pays; closing, destruction or a
 * missing counter can pay sooner through the same PayOut, which clears _owed so that later calls
 * pay nothing. After a settling time the routine stops the sound, removes the stars and asks the
 * overlay to leave.
 */
#include "game/ui/overlays/SurveyOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/BuildSettings.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/AudioManager.h"
#include "framework/PrefsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/coins/CurrencyControl.h"
#include "game/ui/overlays/OverlayActions.h"

#include <glm/common.hpp>

#include <string_view>

namespace Zorvex::Project::UI {

namespace {

constexpr std::string_view SpawnStarsName = "SpawnStars";

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

void RecordSurveyPressed() {
    const GameController* root = GameController::Instance();
    if (Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr)
        prefs->SetString(UserDefines::Keys::SurveyPressed, "True");
}

} // namespace

void SurveyOverlay::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _surveyButton = parts.surveyButton;
    _starsContainer = parts.starsContainer;
    _starSpawnTemplate = parts.starSpawnTemplate;
}

void SurveyOverlay::OnViewCreate() {
    _starsList.clear();
    if (Engine::Button* b = _closeButton.Get()) b->OnClick().AddListener({this, &SurveyOverlay::OnBackClicked});
    if (Engine::Button* b = _surveyButton.Get()) b->OnClick().AddListener({this, &SurveyOverlay::OnSurveyClicked});
}

void SurveyOverlay::OnViewDestroy() {
    if (Engine::Button* b = _closeButton.Get()) b->OnClick().RemoveListener({this, &SurveyOverlay::OnBackClicked});
    if (Engine::Button* b = _surveyButton.Get()) b->OnClick().RemoveListener({this, &SurveyOverlay::OnSurveyClicked});
    // A survey taken pays even when the overlay goes before a star has landed.
    PayOut();
    // The routine may not have reached its own StopLoopSound, and the looping sound could
    // otherwise play on.
    StopLoopSound();
}

void SurveyOverlay::OnBackClicked() {
    if (IsClosing()) return;
    // Recorded here too, so closing without the survey leaves the same mark as taking it.
    RecordSurveyPressed();
    PayOut();
    (void)OverlayActions::PopOwnView(*this, false);
}

void SurveyOverlay::OnSurveyClicked() {
    if (_surveyTaken || IsClosing()) return;
    // Set before the link is opened, so a second press can neither open it again nor owe the
    // reward twice.
    _surveyTaken = true;
    if (Engine::Button* b = _surveyButton.Get()) b->SetInteractable(false);
    const Engine::BuildSettings* settings = GetScene().FindService<Engine::BuildSettings>();
    (void)OverlayActions::OpenLink("survey", settings ? std::string_view(settings->surveyLink) : std::string_view());
    RecordSurveyPressed();
    // Noted before the routine starts, so a close during its first wait still finds something to
    // pay.
    _owed = SURVEY_REWARD;
    (void)Engine::StartRoutine(*this, SpawnStars(SURVEY_REWARD), SpawnStarsName);
}

Engine::Routine SurveyOverlay::SpawnStars(int amount) {
    _owed = amount;
    if (Engine::SceneObject* container = _starsContainer.Get()) container->SetActive(true);
    co_await Engine::WaitSeconds(START_DELAY);

    const GameController* root = GameController::Instance();
    if (Tandrel::AudioManager* audio = root ? root->AudioManager() : nullptr) {
        (void)audio->Play(AssetPaths::Audio::CoinPayoutStart, "SFX");
        // The loop's source is kept so that it can be stopped later; without an audio manager the
        // burst runs silently.
        _starCoinPayoutLoop = audio->Play(AssetPaths::Audio::CoinPayoutLoop, "SFX", true);
    }

    const CurrencyControl* counter = GetScene().FindObjectOfType<CurrencyControl>();
    Engine::SceneObject* container = _starsContainer.Get();
    Engine::Button* surveyButton = _surveyButton.Get();
    if (!counter || !container || !surveyButton) {
        // Nowhere to fly to: the coins are paid without the stars.
        Engine::Log::Warning("[SurveyOverlay]SpawnStars- No coin counter or stars container; paying without stars.");
        PayOut();
    } else {
        // Both ends in the container's own coordinates, whatever frames the button and counter sit in.
        const Engine::Transform& space = container->GetTransform();
        const glm::vec3 start = space.InverseTransformPoint(surveyButton->GetTransform().Position());
        glm::vec3 end = space.InverseTransformPoint(counter->GetTransform().Position());
        const auto& counterRect = static_cast<const Engine::RectTransform&>(counter->GetTransform());
        // The target moves left by a third of the counter's width, brought into container units. A
        // width of 300 with scale 1 for the counter and 2 for the container gives 300 * 0.5 / 3 =
        // 50. The floor of 1e-6 keeps a zero scale from dividing.
        const float toContainer = counterRect.LossyScale().x / glm::max(space.LossyScale().x, 1e-6f);
        end.x -= counterRect.RectSize().x * toContainer / 3.0f;
        LaunchStars(glm::vec3(start.x, start.y, 0.0f), glm::vec3(end.x, end.y, 0.0f));
    }

    // Both branches come through here, so the overlay stays for this time even when no star flies.
    // It has to cover the longest delay plus flight, since ClearStars cancels whatever is still
    // moving.
    co_await Engine::WaitSeconds(SETTLE_SECONDS);
    StopLoopSound();
    if (Engine::SceneObject* c = _starsContainer.Get()) c->SetActive(false);
    ClearStars();
}

void SurveyOverlay::LaunchStars(const glm::vec3& start, const glm::vec3& end) {
    Engine::Scene& scene = GetScene();
    Engine::Random& random = scene.GetRandom().Stream("SurveyStars");
    Engine::Tweens& tweens = scene.Service<Engine::Tweens>();
    // Not checked here: the caller has just found the container, with no wait in between.
    Engine::SceneObject& container = *_starsContainer.Get();
    const Engine::Image* pattern = _starSpawnTemplate.Get();

    // Corner points for the two middle points of each path. From (0, 0) to (100, 200), a1 is (100,
    // 100), a2 (50, 200), b1 (50, 0) and b2 (0, 100). With r = 0.5 the mixes (25, 50) and (75,
    // 150) lie on the straight line; r = 0.25 gives (37.5, 25) and (87.5, 125), off to one side,
    // and values above 0.5 fall on the other.
    const glm::vec3 a1(end.x, start.y - (start.y - end.y) * 0.5f, start.z);
    const glm::vec3 a2(start.x + (end.x - start.x) * 0.5f, end.y, start.z);
    const glm::vec3 b1(start.x + (end.x - start.x) * 0.5f, start.y, start.z);
    const glm::vec3 b2(start.x, start.y - (start.y - end.y) * 0.5f, start.z);

    for (int i = 0; i < STAR_COUNT; ++i) {
        const float r = random.Range(0.25f, 0.75f);
        Engine::SceneObject& object = scene.CreateObject<Engine::RectTransform>("Star", &container.GetTransform());
        auto& rect = static_cast<Engine::RectTransform&>(object.GetTransform());
        auto* star = object.AddComponent<Engine::Image>();
        star->SetRaycastTarget(false);
        if (pattern) {
            const auto& patternRect = static_cast<const Engine::RectTransform&>(pattern->GetTransform());
            rect.SetSizeDelta(patternRect.SizeDelta());
            rect.SetLocalScale(patternRect.LocalScale());
            star->SetColor(pattern->GetColor());
            star->SetSprite(pattern->GetSprite());
        }
        rect.SetLocalPosition(start);

        const glm::vec3 startControl = Lerp(b1, b2, r);
        const glm::vec3 endControl = Lerp(a1, a2, r);
        const float flight = random.Range(MIN_FLIGHT, MAX_FLIGHT);
        // Star 0 leaves at once and each later one STAGGER seconds after the one before.
        const float delay = static_cast<float>(i) * STAGGER;
        const float turn = i % 2 == 0 ? 180.0f : -180.0f;
        tweens.RotateBy(object, glm::vec3(0.0f, 0.0f, 1.0f), turn, flight).SetDelay(delay).SetEase(Engine::Ease::Linear);
        // Growth starts from the current scale, so the pattern's scale has to be copied before
        // this.
        tweens.Scale(object, rect.LocalScale() * STAR_GROWTH, flight).SetDelay(delay).SetEase(Engine::Ease::InSine);
        tweens.LocalPath(object, {start, startControl, endControl, end}, flight)
            .SetDelay(delay)
            .SetEase(Engine::Ease::InSine)
            .OnComplete({this, &SurveyOverlay::OnStarArrived});
        _starsList.emplace_back(star);
    }
}

// Runs for each star that lands; after the first, _owed is 0 and PayOut returns at once.
void SurveyOverlay::OnStarArrived() { PayOut(); }

void SurveyOverlay::PayOut() {
    if (_owed == 0) return;
    // _owed is cleared before the amount is handed over, so a call that comes back in here pays
    // nothing more.
    const int amount = _owed;
    _owed = 0;
    const GameController* root = GameController::Instance();
    if (DataManager* data = root ? root->DataManager() : nullptr) data->AdjustCurrencyAmount(amount);
}

void SurveyOverlay::StopLoopSound() {
    if (Engine::AudioSource* loop = _starCoinPayoutLoop.Get()) loop->Stop();
    _starCoinPayoutLoop = {};
}

// Called by the burst itself as its last step, so it leaves the routine running to its end.
void SurveyOverlay::ClearStars() {
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    // The tweens are cancelled before the star is destroyed, so none goes on moving a dead object;
    // stars already gone are skipped.
    for (const Engine::Ref<Engine::Image>& star : _starsList) {
        if (Engine::Image* image = star.Get()) {
            (void)tweens.Cancel(image->GetSceneObject());
            GetScene().Destroy(image->GetSceneObject());
        }
    }
    _starsList.clear();
    (void)OverlayActions::PopOwnView(*this, false);
}

} // namespace Zorvex::Project::UI

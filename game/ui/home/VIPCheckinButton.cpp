/*
 * Opens the check-in once a day by comparing a stored day with the start of the current day on the
 * game clock. A tap asks CanUserCheckin afresh, raises OnVIPCheckin or shows the tooltip, and
 * reports which to analytics. The tap itself stores nothing: UpdateLastCheckinDate closes the day,
 * and RefreshButtonState has to run after it for the picture to change.
 */
#include "game/ui/home/VIPCheckinButton.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/DateText.h"
#include "game/shell/GameController.h"

#include <string>

namespace Zorvex::Project::UI {

void VIPCheckinButton::OnStart() {
    Engine::Button* button = _button.Get();
    if (!button) {
        GetSceneObject().SetActive(false);
        return;
    }
    button->OnClick().AddListener({this, &VIPCheckinButton::OnClick});
    RefreshButtonState();
}

bool VIPCheckinButton::Interactable() const {
    const Engine::Button* button = _button.Get();
    return button && button->Interactable();
}

void VIPCheckinButton::SetInteractable(bool interactable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void VIPCheckinButton::RefreshButtonState() {
    // While the check-in is open, the picture and the interactable flag stay as they are.
    if (CanUserCheckin()) return;
    SetupCheckBackVisual();
    // Still takes taps: they show the tooltip.
    SetInteractable(true);
}

void VIPCheckinButton::OnClick() {
    std::string available;
    if (CanUserCheckin()) {
        OnVIPCheckin.Raise();
        available = "yes";
    } else {
        ShowTooltip();
        available = "no";
    }
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Checkin_RewardTap),
                               AnalyticsParameters{{"available", available}});
}

void VIPCheckinButton::ShowTooltip() {
    Engine::SceneObject* tooltip = _tooltip.Get();
    // Starts only from a scale of exactly 0, so once the tooltip has begun to grow, further taps
    // neither restart the tween nor queue another hide.
    if (!tooltip || tooltip->GetTransform().LocalScale().x != 0.0f) return;
    Engine::Tween::Scale(*tooltip, glm::vec3(1.0f), TooltipTweenSeconds).SetEase(Engine::Ease::OutBack);
    // The delay counts from the tap, not from the end of the growth: 3.0 s less the 0.3 s tween
    // leaves about 2.7 s at full size.
    Engine::Invoke(*this, "HideTooltip", [this] { HideTooltip(); }, TooltipShowSeconds);
}

void VIPCheckinButton::HideTooltip() {
    Engine::SceneObject* tooltip = _tooltip.Get();
    if (!tooltip || tooltip->GetTransform().LocalScale().x != 1.0f) return;
    Engine::Tween::Scale(*tooltip, glm::vec3(0.0f), TooltipTweenSeconds).SetEase(Engine::Ease::InBack);
}

void VIPCheckinButton::SetupCheckBackVisual() {
    Engine::Button* button = _button.Get();
    auto* image = button ? dynamic_cast<Engine::Image*>(button->TargetGraphic()) : nullptr;
    if (_checkTomorrowSprite && image) image->SetSprite(_checkTomorrowSprite);
}

// The stored text has no time of day, so midnight decides. After a check-in at 23:50 on the 10th,
// a tap at 23:55 compares the 10th with the 10th and stays closed; at 00:05 the 10th is before the
// 11th and it opens.
bool VIPCheckinButton::CanCheckinOn(std::string_view lastCheckin, Engine::LocalDateTime now) {
    if (lastCheckin.empty()) return true;
    const std::optional<Engine::LocalDateTime> last = DateText::ParseDate(lastCheckin);
    if (!last) return true;
    // A day in the future (the clock was set back) keeps it closed until that day has passed.
    return *last < DateText::StartOfDay(now);
}

bool VIPCheckinButton::CanUserCheckin() {
    GameController* root = GameController::Instance();
    const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    // Closed without preferences, although a missing date opens it: with nowhere to record the
    // day, the check-in could be used again and again.
    if (!prefs) return false;
    return CanCheckinOn(prefs->GetString(UserDefines::Keys::LastVIPCheckin, ""), root->CurrentTime());
}

void VIPCheckinButton::UpdateLastCheckinDate() {
    GameController* root = GameController::Instance();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    if (!prefs) return;
    prefs->SetString(UserDefines::Keys::LastVIPCheckin, DateText::FormatDate(root->CurrentTime()));
    // Zero is below the smallest reward, so the next overlay draws a new amount instead of
    // repeating the claimed one.
    prefs->SetInt(UserDefines::Keys::VIPCheckinReward, 0);
}

} // namespace Zorvex::Project::UI

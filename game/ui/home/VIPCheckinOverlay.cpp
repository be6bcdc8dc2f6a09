/*
 * Carries one coin reward from draw to payout. OnViewCreate takes the pending amount from the
 * preferences or draws and stores a new one, OnUpdate uncovers the bar as the swipe advances, and
 * HandleSwipeComplete records the day and hands over the coins. _isSwipeFinished and _closed limit
 * the payout and the close to once each. Closing before the swipe is complete leaves the stored
 * offer in place.
 */
#include "game/ui/home/VIPCheckinOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/PrefsManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/shell/ICoinShower.h"
#include "game/ui/home/VIPCheckinButton.h"

#include <fmt/format.h>

namespace Zorvex::Project::UI {

void VIPCheckinOverlay::OnViewCreate() {
    GameController* root = GameController::Instance();
    Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
    _coinReward = prefs ? prefs->GetInt(UserDefines::Keys::VIPCheckinReward, 0) : 0;
    if (!IsOffer(_coinReward)) {
        // The same offer comes back until it is claimed; 0 (none yet) or a stored value the game
        // never draws is drawn anew.
        _coinReward = DrawReward();
        // Stored as soon as it is drawn, so closing and reopening the overlay cannot reroll it.
        // Without preferences the amount lives only in this overlay.
        if (prefs) prefs->SetInt(UserDefines::Keys::VIPCheckinReward, _coinReward);
    }
    if (Engine::Text* text = _rewardText.Get()) text->SetText(fmt::format("{} COINS", _coinReward));
}

bool VIPCheckinOverlay::IsOffer(int32_t reward) {
    const auto base = static_cast<int32_t>(CheckinReward::Base);
    const auto increment = static_cast<int32_t>(CheckinReward::Increment);
    const auto steps = static_cast<int32_t>(CheckinReward::IncRange);
    // With rewards of 30 to 80 in steps of 5, 55 passes (25 % 5 is 0), 57 fails on its remainder
    // and 85 is over the top. The lower bound is needed as well: 25 would pass the remainder test,
    // since -5 % 5 is 0.
    return reward >= base && reward <= base + increment * steps && (reward - base) % increment == 0;
}

int32_t VIPCheckinOverlay::DrawReward() const {
    const auto base = static_cast<int32_t>(CheckinReward::Base);
    const auto increment = static_cast<int32_t>(CheckinReward::Increment);
    const auto steps = static_cast<int32_t>(CheckinReward::IncRange);
    // Steps + 1 is passed as the end because the top step counts too: with 10 steps, 0 gives 30
    // and 10 gives 80. Keep this in line with IsOffer, or a stored offer could be refused and
    // redrawn on the next opening.
    return base + increment * GetScene().GetRandom().Default().Range(0, steps + 1);
}

void VIPCheckinOverlay::OnViewStart() {
    if (Engine::Button* close = _closeButton.Get()) close->OnClick().AddListener({this, &VIPCheckinOverlay::CheckinClosed});
    if (CheckinSwipeInput* input = _swipeInput.Get())
        input->OnProgressComplete += {this, &VIPCheckinOverlay::HandleSwipeComplete};
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Checkin_ScreenView), std::string(), std::string());
}

void VIPCheckinOverlay::OnUpdate() {
    // Stops once the swipe is complete, so the cover stays at the 0 set by HandleSwipeComplete.
    if (!_isSwipeFinished) CheckInput();
}

void VIPCheckinOverlay::CheckInput() {
    const CheckinSwipeInput* input = _swipeInput.Get();
    Engine::Image* cover = _swipeCover.Get();
    // The cover shows the part still to swipe: progress of 0.25 leaves a fill of 0.75.
    if (input && cover) cover->SetFillAmount(1.0f - input->ProgressPercent());
}

void VIPCheckinOverlay::HandleSwipeComplete() {
    if (_isSwipeFinished) return;
    _isSwipeFinished = true;
    if (Engine::Image* cover = _swipeCover.Get()) cover->SetFillAmount(0.0f);
    DisableRoller();
    // This also zeroes the stored offer, so the payout below uses _coinReward, which was read when
    // the view was created.
    VIPCheckinButton::UpdateLastCheckinDate();

    GameController* root = GameController::Instance();
    if (!root) return;
    // The amount goes to the coin shower or straight to the data manager, not to both, so it is
    // not handed over twice.
    if (ICoinShower* shower = root->CoinShower()) {
        const Engine::Text* text = _rewardText.Get();
        shower->MakeItRain(_coinReward, text ? text->GetTransform().Position() : GetTransform().Position());
    } else if (DataManager* data = root->DataManager()) {
        // The day is recorded either way, so the reward must not depend on the rain.
        Engine::Log::Warning("VIPCheckinOverlay: no coin shower; the check-in reward is credited at once");
        data->AdjustCurrencyAmount(_coinReward);
    }
}

void VIPCheckinOverlay::DisableRoller() {
    if (CheckinSwipeInput* input = _swipeInput.Get()) input->SetEnabled(false);
}

void VIPCheckinOverlay::CheckinClosed() {
    // One report and one close, however often the button is tapped while the overlay goes.
    if (_closed) return;
    _closed = true;
    OnCheckinClosed.Raise();
    Close(false);
}

void VIPCheckinOverlay::OnViewDestroy() {
    if (Engine::Button* close = _closeButton.Get()) close->OnClick().RemoveListener({this, &VIPCheckinOverlay::CheckinClosed});
    if (CheckinSwipeInput* input = _swipeInput.Get())
        input->OnProgressComplete -= {this, &VIPCheckinOverlay::HandleSwipeComplete};
}

} // namespace Zorvex::Project::UI

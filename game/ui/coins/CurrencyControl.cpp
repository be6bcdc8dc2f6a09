/*
 * Shows the coin balance as a number that runs toward its real value. OnChanged sets the target
 * and the stride, and each OnUpdate moves the shown amount one step and writes it out.
 */
#include "game/ui/coins/CurrencyControl.h"

#include "framework/EventArgs.h"
#include "game/data/constants/EventConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <cstdlib>
#include <string>

namespace Zorvex::Project::UI {

namespace {

int32_t Balance() {
    const GameController* root = GameController::Instance();
    const DataManager* data = root ? root->DataManager() : nullptr;
    return data ? data->GetCurrencyAmount() : 0;
}

} // namespace

void CurrencyControl::OnStart() {
    // Both amounts start equal, so the counter opens on the balance without counting up from zero.
    _currentAmount = _targetAmount = Balance();
    if (GameController* root = GameController::Instance())
        _subscribed = root->EventObserver().Subscribe(std::string(EventConstants::CurrencyAmountChanged),
                                                      {this, &CurrencyControl::OnChanged});
}

void CurrencyControl::OnChanged(const void*, const Tandrel::EventArgs*) {
    _targetAmount = Balance();
    // Widened to 64 bits so that the difference of two distant 32-bit amounts cannot overflow.
    const auto gap = static_cast<float>(std::abs(static_cast<int64_t>(_targetAmount) - _currentAmount));
    // The fraction is cut off, so a gap below 5 gives 0 and Step then moves by single coins.
    _largeStep = static_cast<int32_t>(gap * 0.2f);
}

void CurrencyControl::Step() {
    if (_currentAmount == _targetAmount) return;
    const int32_t direction = _targetAmount > _currentAmount ? 1 : -1;
    const int64_t gap = std::abs(static_cast<int64_t>(_targetAmount) - _currentAmount);
    // The large step needs a bigger gap, so the count cannot overshoot. From 0 to 103 the step is
    // 20: five frames reach 100, then three single steps finish.
    const int32_t step = _largeStep != 0 && gap > _largeStep ? _largeStep : 1;
    _currentAmount += direction * step;
}

void CurrencyControl::OnUpdate() {
    Step();
    if (Engine::Text* text = _amountText.Get()) text->SetText(std::to_string(_currentAmount));
}

void CurrencyControl::OnDestroy() {
    if (!_subscribed) return;
    if (GameController* root = GameController::Instance())
        root->EventObserver().Unsubscribe(std::string(EventConstants::CurrencyAmountChanged), {this, &CurrencyControl::OnChanged});
}

} // namespace Zorvex::Project::UI

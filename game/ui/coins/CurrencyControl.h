#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Zorvex::Tandrel {
class EventArgs;
}

namespace Zorvex::Project::UI {

// The coin counter: shows the balance and, after each change, counts toward it frame by frame (a
// fifth of the gap at the change per frame while more than that is left, then coin by coin).
class CurrencyControl : public Engine::Component {
public:
    // Where the amount is written; set by the template.
    void SetAmountText(Engine::Text* text) { _amountText = text; }
    int32_t CurrentAmount() const { return _currentAmount; }
    int32_t TargetAmount() const { return _targetAmount; }

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The "CurrencyChanged" listener: re-reads the balance and re-measures the step.
    void OnChanged(const void* sender, const Tandrel::EventArgs* args);

private:
    void Step();

    Engine::Ref<Engine::Text> _amountText;
    int32_t _currentAmount = 0;
    int32_t _targetAmount = 0;
    int32_t _largeStep = 0;
    bool _subscribed = false;
};

} // namespace Zorvex::Project::UI

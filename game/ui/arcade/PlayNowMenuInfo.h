#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Zorvex::Project {
class ChallengeGoalData;
}

namespace Zorvex::Project::UI {

// A score panel of a play-now challenge in the menu: its target.
class PlayNowMenuInfo : public Engine::Component {
public:
    void SetTexts(Engine::Text* targetValue, Engine::Text* maxPlays, Engine::Text* prizeValue, Engine::Text* yourBestValue) {
        _targetValue = targetValue;
        _maxPlays = maxPlays;
        _prizeValue = prizeValue;
        _yourBestValue = yourBestValue;
    }
    void Init(const ChallengeGoalData& data);

private:
    Engine::Ref<Engine::Text> _targetValue, _maxPlays, _prizeValue, _yourBestValue;
};

} // namespace Zorvex::Project::UI

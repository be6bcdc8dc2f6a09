#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/controls/ButtonGridControlItem.h"

#include <cstdint>
#include <vector>

namespace Zorvex::Project::UI::Controls {

// A menu tile with an entrance animation (its texts pop in one after another, then its buttons),
// the coins it stands for, the point a coin rain for it starts from, and active / completed tabs.
class AnimatingGridControlItem : public ButtonGridControlItem {
public:
    static constexpr int32_t DefaultReward = 50;
    static constexpr float TextStartDelay = 0.5f;
    static constexpr float ButtonGap = 0.5f;  // after the texts' end
    static constexpr float TextSeconds = 0.15f;
    static constexpr float TextStagger = 0.015f;
    static constexpr float ButtonSeconds = 0.25f;
    static constexpr float ButtonStagger = 0.15f;

    // Template settings.
    void SetStarsSpawn(Engine::RectTransform* spawn) { _starsSpawn = spawn; }
    void SetTabs(Engine::SceneObject* activeTab, Engine::SceneObject* completeTab) {
        _activeTab = activeTab;
        _completeTab = completeTab;
    }
    void SetValueText(Engine::Text* text) { _valueText = text; }

    int32_t Reward() const { return _reward; }
    virtual void SetReward(int32_t reward) { _reward = reward; }
    Engine::RectTransform* StarSpawnLocation() const { return _starsSpawn.Get(); }
    void MarkCompleted(bool completed);

    // Pops the sorted texts (buttons) in from a zero scale, one after another from `startDelay`;
    // answers when the last one has nominally finished.
    float AnimateText(float startDelay);
    float AnimateButtons(float startDelay);

    // Highest first; elements at the same height keep their order in the item (a strict weak
    // order, so the sort is well defined).
    static bool SortTextByPosition(const Engine::Text* a, const Engine::Text* b);
    static bool SortButtonByPosition(const Engine::Button* a, const Engine::Button* b);

    // What the entrance animation pops, in its order (collected at the first frame).
    const std::vector<Engine::Ref<Engine::Text>>& TextObjects() const { return _textObjects; }
    const std::vector<Engine::Ref<Engine::Button>>& ButtonObjects() const { return _buttonObjects; }

protected:
    // The entrance animation.
    void OnControlStart() override;
    Engine::Text* ValueText() const { return _valueText.Get(); }
    int32_t _reward = DefaultReward;

private:
    std::vector<Engine::Ref<Engine::Text>> _textObjects;
    std::vector<Engine::Ref<Engine::Button>> _buttonObjects;
    Engine::Ref<Engine::RectTransform> _starsSpawn;
    Engine::Ref<Engine::SceneObject> _activeTab;
    Engine::Ref<Engine::SceneObject> _completeTab;
    Engine::Ref<Engine::Text> _valueText;
};

} // namespace Zorvex::Project::UI::Controls

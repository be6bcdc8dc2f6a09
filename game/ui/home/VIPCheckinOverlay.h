#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/ui/home/CheckinSwipeInput.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Zorvex::Project::UI {

// The daily check-in: offers a coin reward ("{0} COINS"), kept until claimed; swiping the handle
// to the end of the bar records the day and rains the coins from the reward text into the coin
// counter. The close button reports OnCheckinClosed and closes the overlay.
class VIPCheckinOverlay : public Tandrel::View {
public:
    Engine::Event<void()> OnCheckinClosed;

    // Template settings.
    void SetRewardText(Engine::Text* text) { _rewardText = text; }
    void SetCloseButton(Engine::Button* button) { _closeButton = button; }
    void SetSwipeRoller(Engine::SceneObject* roller) { _swipeRoller = roller; }
    void SetSwipeCover(Engine::Image* cover) { _swipeCover = cover; }
    void SetSwipeInput(CheckinSwipeInput* input) { _swipeInput = input; }
    void SetInputStartPosition(const glm::vec3& position) { _inputStartPOS = position; }

    int32_t CoinReward() const { return _coinReward; }
    // One of the rewards the check-in draws: 30 to 80 in steps of 5.
    static bool IsOffer(int32_t reward);
    bool IsSwipeFinished() const { return _isSwipeFinished; }
    Engine::Text* RewardText() const { return _rewardText.Get(); }
    Engine::Button* CloseButton() const { return _closeButton.Get(); }
    CheckinSwipeInput* SwipeInput() const { return _swipeInput.Get(); }
    Engine::Image* SwipeCover() const { return _swipeCover.Get(); }

    void CheckInput();
    void CheckinClosed();
    void HandleSwipeComplete();
    void DisableRoller();

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnUpdate() override;

private:
    int32_t DrawReward() const;

    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::SceneObject> _swipeRoller;
    Engine::Ref<Engine::Image> _swipeCover;
    Engine::Ref<CheckinSwipeInput> _swipeInput;
    bool _isSwipeFinished = false;
    bool _closed = false;
    int32_t _coinReward = 0;
    glm::vec3 _inputStartPOS{0.0f};
};

} // namespace Zorvex::Project::UI

#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/players/Player.h"
#include "game/core/players/Receiver.h"

#include <vector>

namespace Zorvex::Project {

// A power that goes with the ball: every offensive player carries a TPower, and the one the power
// button serves is that of whoever received the ball last. Ghost rush (the ghost) and snowball
// fight (the speed boost) hand their powers this way; a game keeps one of these in its logic and
// calls Take from its players' OnReceivedBall handler.
template <class TPower>
class CarrierPower {
public:
    // A TPower on each player, initialised at once, and `onReceived` on his OnReceivedBall once.
    static void GiveTo(const std::vector<Engine::Ref<Player>>& players, const Engine::Delegate<void(Player*)>& onReceived) {
        for (const Engine::Ref<Player>& ref : players) {
            Player* player = ref.Get();
            if (!player) continue;
            player->GetSceneObject().template AddComponent<TPower>()->Init();
            player->OnReceivedBall.RemoveAll(onReceived);
            player->OnReceivedBall.Add(onReceived);
        }
    }

    // The power moves to `player`: the one held is forbidden and handed to `release` (to drop the
    // game's handlers of its events); the player's becomes the button's, is allowed and handed to
    // `hold`; a receiver's is used at once. Without a TPower on the player nothing is held.
    template <class Release, class Hold>
    void Take(Player* player, Release&& release, Hold&& hold) {
        if (TPower* held = _held.Get()) {
            held->SetPowerEnabled(false);
            release(*held);
        }
        TPower* next = player ? player->GetSceneObject().template GetComponent<TPower>() : nullptr;
        _held = next;
        if (!next) return;
        next->AssignToPowerButton();
        next->SetPowerEnabled(true);
        hold(*next);
        if (player->GetSceneObject().template GetComponent<Receiver>()) next->OnSpecialPowerPressed();
    }

    TPower* Held() const { return _held.Get(); }
    // The held power's Reset (an active one ends), when one is held.
    void ResetHeld() {
        if (TPower* held = _held.Get()) held->Reset();
    }

private:
    Engine::Ref<TPower> _held;
};

} // namespace Zorvex::Project

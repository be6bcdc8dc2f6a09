#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "framework/ui/View.h"

#include <string>

namespace Zorvex::Project {
class GameController;
class WeeklyChallengeManager;
}

namespace Zorvex::Project::UI {

// A developers' overlay on "Overlays" (development builds only): moves the weekly-challenge
// calendar, picks a weekly challenge, adds or removes coins, forgets owned costumes and spoofs
// the game clock. A spoofed date is taken only in the form the game clock reads
// ("yyyy-MM-dd", optionally with " HH:mm[:ss]" or "THH:mm[:ss]"), so the clock never ignores
// what the overlay accepted.
class DevDebugOverlay final : public Tandrel::View {
public:
    static constexpr int TEST_NOTIFICATION_ID = 100;
    static constexpr int COIN_STEP = 100;

    struct Buttons {
        Engine::Button* close = nullptr;
        Engine::Button* incrementWeek = nullptr;
        Engine::Button* decrementWeek = nullptr;
        Engine::Button* incrementCoins = nullptr;
        Engine::Button* decrementCoins = nullptr;
        Engine::Button* resetOutfits = nullptr;
        Engine::Button* selectChallenge = nullptr;
        Engine::Button* clearCurrentWeeklyChallenge = nullptr;
    };

    // Template settings.
    void SetButtons(const Buttons& buttons);
    void SetSelectChallengeDropdown(Engine::Dropdown* dropdown) { _selectChallengeDropdown = dropdown; }
    void SetDateInputField(Engine::InputField* field) { _dateInputField = field; }

    void CloseMenu();
    void IncrementWeek();
    void DecrementWeek();
    void IncrementCoins();
    void DecrementCoins();
    void ResetOutfits();
    void SetChallenge();
    void ClearCurrentWeeklyChallengeHistory();
    // True when the text was taken as the game clock's date.
    bool SpoofDate(const std::string& text);
    void LocalNotification();

protected:
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    void OnDateEdited(const std::string& text) { SpoofDate(text); }
    void MoveWeek(int weekChange);
    void AdjustCoins(int amount);

    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _incrementWeekButton;
    Engine::Ref<Engine::Button> _decrementWeekButton;
    Engine::Ref<Engine::Button> _incrementCoinsButton;
    Engine::Ref<Engine::Button> _decrementCoinsButton;
    Engine::Ref<Engine::Button> _resetOutfitsButton;
    Engine::Ref<Engine::Button> _selectChallengeButton;
    Engine::Ref<Engine::Button> _clearCurrentWeeklyChallengeButton;
    Engine::Ref<Engine::Dropdown> _selectChallengeDropdown;
    Engine::Ref<Engine::InputField> _dateInputField;
    Engine::Ref<WeeklyChallengeManager> _challengeManager;
    GameController* _gameController = nullptr;
};

} // namespace Zorvex::Project::UI

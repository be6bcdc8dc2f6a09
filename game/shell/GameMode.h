#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Mode.h"
#include "framework/ui/View.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/shell/ChallengeControllerRegistry.h"
#include "game/shell/IChallengeController.h"
#include "game/shell/LoadingCurtain.h"

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class Player;

// The mode in which one mini-game runs. Entered with [goal record or none, ChallengeType] and,
// optionally, [MenuState to return to, curtain caption flag]. Behind the loading curtain it lets
// the previous mode go, clears the stacks, builds the controller of the type from the composition
// root's registry and has it set up the game's scene; then the curtain opens on the game. Disposing
// it reports the exit to analytics and disposes the controller.
class GameMode final : public Tandrel::Mode {
public:
    static constexpr std::string_view IntoGameSound = "Audio/SFX/Into_Game_Transition";
    static constexpr std::string_view GameExitedEvent = "v200_Game_Exited";

    // The field player carrying the ball, as the field's players last recorded it. The mode keeps
    // it as the component it is: players belong to the football core, above this layer.
    Engine::Ref<Engine::Component> ballCarryingPlayer;

    // The current mode's carrier when it is exactly a game mode; none otherwise. Read where a
    // player is a complete type (TPlayer is only ever Player).
    template <class TPlayer = Player>
    static TPlayer* GetBallCarrier() {
        return static_cast<TPlayer*>(GetBallCarrierComponent());
    }
    // Stores the carrier when the current mode is exactly a game mode; otherwise nothing.
    static void SetBallCarrier(Engine::Component* player);
    static Engine::Component* GetBallCarrierComponent();

    // The analytics subsection of a practice game (types 0 to 5); none leaves it as it was.
    static std::optional<std::string_view> SubsectionFor(ChallengeType type);
    // The id sent with "v200_Game_Exited" for a goal record (none: the first-time tutorial).
    static std::string_view ExitIdFor(const ChallengeGoalData* goalData);
    // The analytics name of a practice game ("FieldGoal" for kicking; "Drive" for any other type).
    static std::string_view ExitIdFor(ChallengeType type);

    void LoadAssets(const std::vector<std::any>& args) override;
    void ContinueLoadAssets(const std::vector<std::any>& args);
    void OnStartFlowCompleted();
    void OnTransitionOut(Tandrel::View& view);
    void OnStartFlowFailed() { MarkAsFailed(); }
    void DisposeOfStartFlow() {}

    ChallengeType Type() const { return _challengeType; }
    const std::shared_ptr<ChallengeGoalData>& GoalData() const { return _goalData; }
    IChallengeController* Controller() const { return _challengeController.get(); }
    LoadingCurtain* Curtain() const { return _loadingOverlay.Get(); }

protected:
    void OnDispose() override;

private:
    static GameMode* Current();
    void ForgetCurtain();
    // Without a builder for the type no game can run: back to the menu it came from.
    void ReturnToMenu();

    std::shared_ptr<ChallengeGoalData> _goalData;
    ChallengeType _challengeType = ChallengeType::Kicking;
    std::unique_ptr<IChallengeController> _challengeController;
    ChallengeControllerRegistry::Builder _instantiateController;
    Engine::Ref<LoadingCurtain> _loadingOverlay;
    Engine::Delegate<void()> _coveredCallback;
    bool _listeningForClose = false;
    // The curtain has covered the screen and the previous mode has gone: a game is under way.
    bool _covered = false;
};

} // namespace Zorvex::Project

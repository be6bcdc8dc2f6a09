#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/records/LeaderboardDataWrapper.h"
#include "game/ui/flow/ChallengeLook.h"

#include <memory>
#include <string_view>

namespace Zorvex::Project::UI {

// The board of one practice game, opened above the game-over modal: one row per player, best
// first, the player's row marked. A cover with a spinner hides the rows until every row that
// waits for an avatar picture has it; a board without such rows (empty, or rows without avatars)
// is shown at once.
class LeaderboardScreen final : public Tandrel::View {
public:
    static constexpr std::string_view TimedEvent = "Screen_Leaderboard";

    // Template settings.
    struct Elements {
        Engine::Image* gameModeIcon = nullptr;
        Engine::Text* gameModeText = nullptr;
        Engine::RectTransform* title = nullptr;
        Engine::Image* background = nullptr;
        // The row template: copies are made under the container.
        Engine::TemplatePtr leaderboardEntryTemplate;
        Engine::SceneObject* leaderboardContainer = nullptr;
        Engine::SceneObject* leaderboardHider = nullptr;
        Engine::SceneObject* loaderSpinnerImage = nullptr;
        Engine::Button* exitButton = nullptr;
    };
    void SetElements(const Elements& elements);
    void SetIcons(ChallengeLook::Icons icons) { _icons = std::move(icons); }
    void SetEntryTemplate(Engine::TemplatePtr entry) { _leaderboardEntryTemplate = std::move(entry); }

    // Called by the opener right after the push; `data` may be none (logged; the modal stays
    // empty but can be closed). `score` is not used.
    void Initialize(const ChallengeGoalData* data, int32_t score, bool newHighScore);
    void SetupChallengeMode();
    void FillLeaderboardContent(const Vimble::LeaderboardDataWrapper& wrapper);
    void OnEntryReady();
    void LeadboardLoaded();
    void OnExitPressed();

    // The name of a game in the closing analytics event.
    static std::string_view GameName(ChallengeType type);

    int PlayerRank() const { return _playerRank; }
    int LeaderboardSize() const { return _leaderboardSize; }
    bool IsLoaded() const;
    Engine::SceneObject* Container() const { return _leaderboardContainer.Get(); }

    // The exit button takes taps only while the modal does.
    void OnViewCreate() override { OnEnableInput(InputEnabled()); }
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool /*hasFocus*/) override {}
    void OnClosing() override;
    void OnViewDestroy() override;

private:
    void OnceOpened(Tandrel::View& view);
    void StopSpinner();
    void Unsubscribe();

    Engine::Ref<Engine::Image> _gameModeIcon;
    Engine::Ref<Engine::Text> _gameModeText;
    Engine::Ref<Engine::RectTransform> _title;
    Engine::Ref<Engine::Image> _background;
    Engine::TemplatePtr _leaderboardEntryTemplate;
    Engine::Ref<Engine::SceneObject> _leaderboardContainer;
    Engine::Ref<Engine::SceneObject> _leaderboardHider;
    Engine::Ref<Engine::SceneObject> _loaderSpinnerImage;
    Engine::Ref<Engine::Button> _exitButton;
    ChallengeLook::Icons _icons;

    int _leaderboardSize = 0;
    int _leaderboardRank = 0;
    int _playerRank = 0;
    int _readyEntries = 0;
    std::shared_ptr<ChallengeGoalData> _data;
    bool _isNewHighScore = false;
    bool _filled = false;
    Engine::TweenHandle _spin;
};

} // namespace Zorvex::Project::UI

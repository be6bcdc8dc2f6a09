#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/LeaderBoardsData.h"
#include "game/shell/AvatarRenderer.h"

namespace Zorvex::Project::UI {

// One row of the leaderboard: place, name, score and the player's avatar. The player's own row
// ("YOU") is purple, 1.1 times larger and carries the new-best badge after a new best. A row
// without an avatar renderer shows no avatar and is ready at once.
class LeaderboardEntry final : public Engine::Component {
public:
    static constexpr Engine::Color DarkPurple{103 / 255.0f, 2 / 255.0f, 171 / 255.0f, 1.0f};
    static constexpr Engine::Color LightPurple{148 / 255.0f, 1 / 255.0f, 233 / 255.0f, 1.0f};

    // The row's avatar picture is ready.
    Engine::Event<void()> OnEntryReady;

    // Template settings.
    struct Elements {
        Engine::Text* rank = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* score = nullptr;
        Engine::Image* newScore = nullptr;
        Engine::Image* rankBackground = nullptr;
        Engine::Image* nameBackground = nullptr;
    };
    void SetElements(const Elements& elements);

    void Initialize(const Vimble::LeaderBoardsData& data, int rank, bool newHighScore);
    // Whether the row waits for an avatar picture.
    bool HasAvatar() const { return _avatar.Get() != nullptr; }
    void ImageInstantiated();

    Engine::Text* Rank() const { return _rank.Get(); }
    Engine::Text* Name() const { return _name.Get(); }
    Engine::Text* Score() const { return _score.Get(); }
    Engine::Image* NewScoreBadge() const { return _newScore.Get(); }

    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _rank;
    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _score;
    Engine::Ref<Engine::Image> _newScore;
    Engine::Ref<Engine::Image> _rankBackground;
    Engine::Ref<Engine::Image> _nameBackground;
    Engine::Ref<AvatarRenderer> _avatar;
};

} // namespace Zorvex::Project::UI

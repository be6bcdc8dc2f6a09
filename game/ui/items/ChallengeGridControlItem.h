#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/records/ChallengeGoalData.h"
#include "game/data/records/KorvoDriveData.h"
#include "game/data/records/KorvoTeamData.h"
#include "game/data/records/KorvoTeamGameData.h"
#include "game/ui/items/AnimatingGridControlItem.h"

#include <memory>
#include <optional>

namespace Zorvex::Project::UI {
class ChallengeIcons;
}

namespace Zorvex::Project::UI::Controls {

// A drive-challenge tile: the ending's icon and title, the drive's yards and plays, a completed
// check mark, and in the post-season the opposing team's logo on its colour.
class ChallengeGridControlItem : public AnimatingGridControlItem {
public:
    struct Parts {
        Engine::SceneObject* completedCheckmark = nullptr;
        Engine::Text* challengeTitle = nullptr;
        Engine::Text* challengeDetail = nullptr;
        Engine::Text* titleText = nullptr;
        ChallengeIcons* icons = nullptr;
        Engine::SceneObject* normalBG = nullptr;
        Engine::Image* teamIcon = nullptr;
        Engine::Image* teamBG = nullptr;
    };
    // Template settings.
    void SetParts(const Parts& parts);

    // The drive must be set before the game or a post-season team: both refresh from it.
    const std::optional<Vimble::KorvoDriveData>& driveData() const { return _driveData; }
    void SetDriveData(const Vimble::KorvoDriveData& drive);
    const std::optional<Vimble::KorvoTeamGameData>& gameData() const { return _gameData; }
    void SetGameData(const Vimble::KorvoTeamGameData& game);
    const std::shared_ptr<ChallengeGoalData>& goalData() const { return _goalData; }
    void SetGoalData(std::shared_ptr<ChallengeGoalData> goal) { _goalData = std::move(goal); }
    // Also writes the reward into the value text.
    void SetReward(int32_t reward) override;

    void RefreshData();
    // The check mark and the drive's Completed; the tabs stay as they are.
    void MarkCompleted(bool completed);
    void SetForPostSeason(const Vimble::KorvoTeamData& team);
    Engine::RectTransform* StarsSpawnPoint() const { return StarSpawnLocation(); }

    // The title of a drive's ending (exact comparison).
    static const char* TitleFor(const std::string& endTransition);

protected:
    void OnControlCreate() override;
    void OnControlDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _completedCheckmark;
    Engine::Ref<Engine::Text> _challengeTitle;
    Engine::Ref<Engine::Text> _challengeDetail;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<ChallengeIcons> _icons;
    Engine::Ref<Engine::SceneObject> _normalBG;
    Engine::Ref<Engine::Image> _teamIcon;
    Engine::Ref<Engine::Image> _teamBG;
    std::optional<Vimble::KorvoDriveData> _driveData;
    std::optional<Vimble::KorvoTeamGameData> _gameData;
    Engine::RoutineHandle _loadingEnumerator;
    std::shared_ptr<ChallengeGoalData> _goalData;
};

} // namespace Zorvex::Project::UI::Controls

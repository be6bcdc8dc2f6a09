#pragma once

#include "game/data/constants/UserDefines.h"
#include "game/shell/IChallengeController.h"

#include <functional>
#include <map>
#include <memory>

namespace Zorvex::Project {

class ChallengeGoalData;

// The builder of each game's controller, by challenge type. The games register theirs when the
// game starts (the tutorial's builder makes the drive controller in tutorial mode); the game mode
// runs the one of the type it was asked for. Owned by the composition root.
class ChallengeControllerRegistry {
public:
    // Gets the goal record (none for the first-time tutorial).
    using Builder = std::function<std::unique_ptr<IChallengeController>(std::shared_ptr<ChallengeGoalData>)>;

    // Replaces an earlier builder of the type (logged); an empty builder removes it.
    void Register(ChallengeType type, Builder builder);
    bool Contains(ChallengeType type) const { return _builders.contains(type); }
    // The builder of the type, or none.
    const Builder* Find(ChallengeType type) const;
    void Clear() { _builders.clear(); }
    int Count() const { return static_cast<int>(_builders.size()); }

private:
    std::map<ChallengeType, Builder> _builders;
};

} // namespace Zorvex::Project

/*
 * Builds an independent copy of a goal record, with nested drive records of its own.
 */
#include "game/data/records/ChallengeGoalCopy.h"

#include "game/data/records/KorvoDriveData.h"

namespace Zorvex::Project {

std::shared_ptr<ChallengeGoalData> ChallengeGoalCopy::Detached(const ChallengeGoalData& source) {
    auto copy = std::make_shared<ChallengeGoalData>(source);
    // The copy made above holds only the same pointer, so writes would still reach the source's
    // drive.
    if (source.driveData) copy->driveData = std::make_shared<DriveData>(*source.driveData);
    if (source.korvoDriveData) copy->korvoDriveData = std::make_shared<Vimble::KorvoDriveData>(*source.korvoDriveData);
    return copy;
}

} // namespace Zorvex::Project

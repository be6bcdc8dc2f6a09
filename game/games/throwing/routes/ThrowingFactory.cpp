/*
 * Builds each pass play from the play stored in the shared slot. Where that play ended decides
 * both the new line of scrimmage and whether the difficulty level rises. The level then picks a
 * row of cornerback grades, and the finished play goes back into the slot for the next call to
 * read.
 */
#include "game/games/throwing/routes/ThrowingFactory.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Zorvex::Project {

namespace {

using Grade = Player::PlayerType;

// Cornerbacks 1, 2 and 3 by difficulty level; the last row holds from there on.
constexpr std::array<ThrowingPlay::CornerbackGrades, 7> GradesByLevel{{
    {Grade::Bad, Grade::Bad, Grade::Bad},
    {Grade::Average, Grade::Bad, Grade::Bad},
    {Grade::Average, Grade::Average, Grade::Bad},
    {Grade::Average, Grade::Average, Grade::Average},
    {Grade::Star, Grade::Average, Grade::Average},
    {Grade::Star, Grade::Star, Grade::Average},
    {Grade::Star, Grade::Star, Grade::Star},
}};

} // namespace

ThrowingFactory::ThrowingFactory(int defaultStartingLocation) : PlayFactory(defaultStartingLocation) {}

ThrowingPlay::CornerbackGrades ThrowingFactory::GradesForLevel(int level) {
    // Clamping lets the level grow without limit: level 9 still reads row 6, three stars, and a
    // negative level reads row 0.
    const int row = std::clamp(level, 0, static_cast<int>(GradesByLevel.size()) - 1);
    return GradesByLevel[static_cast<size_t>(row)];
}

std::shared_ptr<ThrowingPlay> ThrowingFactory::GeneratePlay() {
    const std::shared_ptr<Play>& last = SharedCurrentPlay();
    // An end location of 0 counts as a touchdown. A play that ended at 35 makes the next one start
    // at 35 on the same level; one that ended at 0 sends it back to the default start.
    const bool continuesSeries = last && last->endLocation() != 0;
    const int start = continuesSeries ? last->endLocation() : defaultStartLocation();

    // The list is filled once and survives Reset, since its content does not depend on the level.
    if (!_playsMade) {
        for (int i = 0; i < ThrowingRoutes::PLAY_COUNT; ++i) _plays[static_cast<size_t>(i)] = static_cast<ThrowingRoutes::Play>(i);
        _playsMade = true;
    }
    const int index = Engine::Random::Stream(RandomStream).Range(0, ThrowingRoutes::PLAY_COUNT);
    const ThrowingRoutes::Play selected = _plays[static_cast<size_t>(index)];

    // A new series (the first play, or after a touchdown) is one level harder.
    if (!continuesSeries) ++_difficultyLevel;

    // The level has already been raised here, so the first play after a Reset is graded with row
    // 1: one average cornerback and two bad ones.
    auto play = std::make_shared<ThrowingPlay>(start, selected, GradesForLevel(_difficultyLevel));
    SetSharedCurrentPlay(play);
    return play;
}

void ThrowingFactory::Reset() {
    _difficultyLevel = 0;
    ReleaseCurrentPlay();
}

} // namespace Zorvex::Project

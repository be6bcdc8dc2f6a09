/*
 * Formats a drive record as one line of labelled values.
 */
#include "game/data/records/KorvoDriveData.h"

#include <fmt/format.h>

namespace Zorvex::Vimble {

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

} // namespace

std::string KorvoDriveData::ToString() const {
    // Placeholders are numbered, so the arguments must stay in the order of the labels.
    // SequenceOrder is printed last, after the three flags, though it is declared before them. The
    // flags go through FlagText because fmt would print them in lower case.
    return fmt::format(
        "[KorvoDriveData: DriveId={0}, GameId={1}, StartYardLineSide={2}, StartYardLineNumber={3}, "
        "EndYardLineSide={4}, EndYardLineNumber={5}, Yards={6}, PlayCount={7}, YardsPenalized={8}, "
        "PossessionTeam={9}, EndTransition={10}, Completed={11}, WarmupChallenge={12}, Skipped={13}, "
        "SequenceOrder={14}]",
        DriveId.ToString(), GameId.ToString(), StartYardLineSide, StartYardLineNumber, EndYardLineSide,
        EndYardLineNumber, Yards, PlayCount, YardsPenalized, PossessionTeam, EndTransition, FlagText(Completed),
        FlagText(WarmupChallenge), FlagText(Skipped), SequenceOrder);
}

} // namespace Zorvex::Vimble

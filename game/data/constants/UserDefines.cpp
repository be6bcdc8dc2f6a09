/*
 * Implements the computed parts of UserDefines: team lookup by abbreviation, text keys, colour
 * lists, animation tables and yard ranges. Enum names from EnumUtils serve as the text for teams
 * and tutorial keys. The tables and colour lists are function-local statics, built on the first
 * call and returned by const reference, so callers share one copy.
 */
#include "game/data/constants/UserDefines.h"

#include "framework/utils/ColorExtensions.h"
#include "framework/utils/EnumUtils.h"

#include <fmt/format.h>

namespace Zorvex::Project {

using Tandrel::EnumUtils;

namespace {

template <class T>
std::string ValueName(T value) {
    const auto name = EnumUtils::GetName(value);
    if (name) return std::string(*name);
    // A cast-in number without a member; the flag still needs a key of its own.
    return std::to_string(static_cast<int32_t>(value));
}

// N is deduced from the array, and the order is kept: entry i of the result is the colour of hex
// string i.
template <size_t N>
std::vector<Engine::Color> ColorsFromHex(const std::array<std::string_view, N>& hexes) {
    std::vector<Engine::Color> colors;
    colors.reserve(N);
    for (const auto hex : hexes) colors.push_back(Tandrel::ColorExtensions::ToColorRGBA(hex));
    return colors;
}

} // namespace

std::optional<UserDefines::Team> UserDefines::TeamFromAbbreviation(std::string_view abbreviation) {
    Team team{};
    // MAX is refused even when it parses, so a caller never receives it as a team.
    if (!EnumUtils::TryParse(abbreviation, false, team) || team == Team::MAX) return std::nullopt;
    return team;
}

// Gives an empty view for MAX and for a number without a member, so callers should test for empty.
std::string_view UserDefines::TeamAbbreviation(Team team) {
    if (team == Team::MAX) return {};
    return EnumUtils::GetName(team).value_or(std::string_view{});
}

std::string UserDefines::WeeklyChallengeScoreKey(int32_t week, std::string_view challengeId) {
    // fmt::runtime skips the compile-time format check, so a placeholder that does not fit the
    // week and id throws fmt::format_error when the key is built.
    return fmt::format(fmt::runtime(OtherKeys::WeeklyChallengeScoreFormat), week, challengeId);
}

std::string UserDefines::WeeklyChallengeVisitedKey(int32_t week, std::string_view challengeId) {
    return fmt::format(fmt::runtime(OtherKeys::WeeklyChallengeVisitedFormat), week, challengeId);
}

// The key is the bare listed name without a prefix, so changing that name changes the key.
std::string UserDefines::TutorialShownKey(ChallengeType type) { return ValueName(type); }

std::string UserDefines::TutorialShownKey(PowerupType power) { return ValueName(power); }

const std::map<UserDefines::AvatarAnimation, int32_t>& UserDefines::AvatarAnimationFacial() {
    using A = AvatarAnimation;
    // The returned map is const, so look entries up with find() or at(); operator[] will not
    // compile. KickGround, for example, gives 12.
    static const std::map<A, int32_t> table{
        {A::Idle, 3}, {A::BackpackDance, 1}, {A::BigReveal3, 1}, {A::KickGround, 12}, {A::LookAround, 3},
        {A::DoubleJump, 4}, {A::FistPump, 6}, {A::HandsOnHips, 3}, {A::JumpTwirl, 4}, {A::PopAndLock, 6},
        {A::RunningMan, 6}, {A::SingleJump, 4}, {A::SpinJump, 4}, {A::Thinking, 11}, {A::HandStand, 10},
        {A::Flip, 6}, {A::BreakDance, 11}, {A::Poke, 6}, {A::ShootDance, 6}, {A::HandsToFace, 7},
        {A::KnockedOver, 9}, {A::Airplane, 6}, {A::Phone, 1}, {A::Selfie, 1}, {A::NewLook, 4},
        {A::BackFlip, 6}, {A::DoubleBackFlip, 4}, {A::ChestBeating, 10}, {A::HulaDance, 1}, {A::ZombieWalk, 13},
        {A::MoonJump, 4}, {A::SneakAround, 11}, {A::PirateJig, 6}, {A::NinjaFlips, 10}, {A::Cheer, 10},
    };
    return table;
}

const std::vector<Engine::Color>& UserDefines::AvatarSkinColorMappings() {
    static const std::vector<Engine::Color> colors = ColorsFromHex(AvatarSkinColorHex);
    return colors;
}

const std::vector<Engine::Color>& UserDefines::AvatarHairColorMappings() {
    static const std::vector<Engine::Color> colors = ColorsFromHex(AvatarHairColorHex);
    return colors;
}

const std::vector<UserDefines::AvatarPoseData>& UserDefines::AvatarPoses() {
    using P = AvatarPose;
    // The middle number spreads the 13 poses evenly over 0 to 1: row i holds about i/12, so Dab,
    // row 2, has 0.16 and ArmsCrossed, row 6, has 0.5. Adding or moving a pose upsets this
    // spacing.
    static const std::vector<AvatarPoseData> poses{
        {P::Idle, 0.0f, 1}, {P::ArmsUp, 0.08f, 6}, {P::Dab, 0.16f, 6},
        {P::ArmsCrossedSide, 0.25f, 11}, {P::HandsOnHips, 0.33f, 1}, {P::LyingDown, 0.41f, 11},
        {P::ArmsCrossed, 0.5f, 11}, {P::Casual, 0.58f, 11}, {P::Cheer, 0.67f, 4},
        {P::Handstand, 0.75f, 10}, {P::AirplaneUp, 0.83f, 10}, {P::Wave, 0.91f, 4},
        {P::Airplane, 1.0f, 10},
    };
    return poses;
}

std::string UserDefines::GetYardRangeCategory(int32_t yard) {
    // Closed form of stepping a bucket start up from -10 by 5 while the yard is at least start + 10;
    // 64-bit so that the top bucket's end does not overflow.
    const int64_t first = yard < 0 ? -5 : (int64_t{yard} / 5) * 5;
    // Both ends are inclusive: yard 23 gives 23 / 5 * 5 = 20 and "20-24". Every negative yard
    // shares "-5--1", so the text cannot simply be split at the first hyphen.
    return fmt::format("{0}-{1}", first, first + 4);
}

} // namespace Zorvex::Project

#pragma once

#include "framework/utils/EnumTraits.h"
#include "game/avatar/animation/EventAnmation.h"
#include "game/data/constants/UserDefines.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class UnknownMembers;

// What a screen's avatar plays, as data (a JSON asset, "ScreenAnimations/MyRoom"): the animation
// list, how the next one is chosen, whether it loops with the idle between, and the reactions to
// named events. Screens differ only by this asset.
class ScreenAnimationData {
public:
    enum class PlayType : int32_t { Random = 0, Sequential = 1 };

    PlayType playType = PlayType::Random;
    // Whether the end of an animation starts the next one.
    bool loop = false;
    bool playIdleBetween = true;
    std::vector<UserDefines::AvatarAnimation> animations;
    std::vector<EventAnmation> eventAnimations;

    // The first reaction named exactly `eventName`, or none.
    const EventAnmation* FindEvent(std::string_view eventName) const;

    // Members by the field names, enumerations by name ("Sequential", "FistPump"); a member left
    // out keeps its default. Throws RecordJsonError naming the member for a value of the wrong
    // kind or an unknown name; unknown members go to `unknown`.
    static ScreenAnimationData ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // The asset at a resource path; none when it is missing or invalid (logged with the path).
    static std::shared_ptr<const ScreenAnimationData> Load(std::string_view path);
};

} // namespace Zorvex::Project

namespace Zorvex::Tandrel {

template <>
struct EnumTraits<Project::ScreenAnimationData::PlayType> {
    using E = Project::ScreenAnimationData::PlayType;
    static constexpr std::array<EnumMember<E>, 2> Members{{
        {E::Random, "Random"},
        {E::Sequential, "Sequential"},
    }};
};

} // namespace Zorvex::Tandrel

#pragma once

#include "game/data/records/Guid.h"
#include "game/data/records/RecordJson.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zorvex::Vimble {

// A featured place with its facts and media; defined, never filled.
struct FeaturedTrackInfo {
    std::string id;
    std::string name;
    std::string location;
    std::vector<std::string> facts;
    std::vector<std::string> photos;
    std::vector<std::string> videos;

    // `id` as an identifier: the empty one when `id` is empty or not an identifier (logged).
    Project::Guid Id() const;

    static constexpr auto JsonMembers() {
        using T = FeaturedTrackInfo;
        using Texts = std::vector<std::string>;
        return std::tuple{
            JsonMember<T, std::string>{"id", &T::id},
            JsonMember<T, std::string>{"name", &T::name},
            JsonMember<T, std::string>{"location", &T::location},
            JsonMember<T, Texts>{"facts", &T::facts},
            JsonMember<T, Texts>{"photos", &T::photos},
            JsonMember<T, Texts>{"videos", &T::videos},
        };
    }
};

} // namespace Zorvex::Vimble

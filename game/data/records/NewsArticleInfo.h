#pragma once

#include "game/data/records/DateText.h"
#include "game/data/records/RecordJson.h"

#include <optional>
#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// A news article; defined, never filled.
struct NewsArticleInfo {
    using LocalDateTime = Project::DateText::LocalDateTime;

    std::string published;
    std::string title;
    std::string url;
    std::string imageUrl;

    // The address in `url` / `imageUrl`; none when empty or not an absolute address (logged).
    std::optional<std::string> Url() const;
    std::optional<std::string> ImageUrl() const;
    // `now` (the game clock) when `published` is empty, else the date it holds, the zero date
    // when it holds none.
    LocalDateTime PublishedDate(LocalDateTime now) const;

    static constexpr auto JsonMembers() {
        using T = NewsArticleInfo;
        return std::tuple{
            JsonMember<T, std::string>{"published", &T::published},
            JsonMember<T, std::string>{"title", &T::title},
            JsonMember<T, std::string>{"url", &T::url},
            JsonMember<T, std::string>{"imageUrl", &T::imageUrl},
        };
    }

private:
    static std::optional<std::string> AbsoluteAddress(const std::string& text, const char* field);
};

} // namespace Zorvex::Vimble

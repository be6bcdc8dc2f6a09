#pragma once

#include "game/data/records/NewsArticleInfo.h"
#include "game/data/records/RecordJson.h"

#include <tuple>
#include <vector>

namespace Zorvex::Vimble {

// A list of news articles; defined, never filled.
struct NewsArticles {
    std::vector<NewsArticleInfo> articles;

    static constexpr auto JsonMembers() {
        return std::tuple{JsonMember<NewsArticles, std::vector<NewsArticleInfo>>{"articles", &NewsArticles::articles}};
    }
};

} // namespace Zorvex::Vimble

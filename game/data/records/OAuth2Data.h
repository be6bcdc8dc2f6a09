/*
 * Maps the snake_case names of a token answer to the fields, for RecordJson to read and write. A
 * member left out keeps its default, so ExpiresIn stays 0, and "expires_in" given as a text is an
 * error.
 */
#pragma once

#include "game/data/records/RecordJson.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Zorvex::Vimble {

// An OAuth 2 token answer; defined, never filled.
struct OAuth2Data {
    std::string AccessToken;
    std::string TokenType;
    int32_t ExpiresIn = 0;

    static constexpr auto JsonMembers() {
        using T = OAuth2Data;
        return std::tuple{
            JsonMember<T, std::string>{"access_token", &T::AccessToken},
            JsonMember<T, std::string>{"token_type", &T::TokenType},
            JsonMember<T, int32_t>{"expires_in", &T::ExpiresIn},
        };
    }
};

} // namespace Zorvex::Vimble

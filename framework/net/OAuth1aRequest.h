/*
 * Keeps the four OAuth credentials in memory behind the IOAuthRequest interface. Nothing is
 * validated or signed here, and a credential that was not given is an empty string. Constructors
 * and setters take their values by copy and move them in, while getters return references to the
 * members, so a reference held across a setter call shows the new value.
 */
#pragma once

#include "framework/net/IOAuthRequest.h"

#include <string>
#include <utility>

namespace Zorvex::Tandrel::Net {

class OAuth1aRequest : public IOAuthRequest {
public:
    OAuth1aRequest() = default;
    // Leaves both token fields empty, as in the OAuth 1.0a step that asks for a first token.
    OAuth1aRequest(std::string consumerKey, std::string consumerSecret)
        : _consumerKey(std::move(consumerKey)), _consumerSecret(std::move(consumerSecret)) {}
    OAuth1aRequest(std::string consumerKey, std::string consumerSecret, std::string tokenKey, std::string tokenSecret)
        : _consumerKey(std::move(consumerKey)), _consumerSecret(std::move(consumerSecret)),
          _tokenKey(std::move(tokenKey)), _tokenSecret(std::move(tokenSecret)) {}

    const std::string& ConsumerKey() const override { return _consumerKey; }
    void SetConsumerKey(std::string value) override { _consumerKey = std::move(value); }
    const std::string& ConsumerSecret() const override { return _consumerSecret; }
    void SetConsumerSecret(std::string value) override { _consumerSecret = std::move(value); }
    const std::string& TokenKey() const override { return _tokenKey; }
    void SetTokenKey(std::string value) override { _tokenKey = std::move(value); }
    const std::string& TokenSecret() const override { return _tokenSecret; }
    void SetTokenSecret(std::string value) override { _tokenSecret = std::move(value); }

private:
    std::string _consumerKey;
    std::string _consumerSecret;
    std::string _tokenKey;
    std::string _tokenSecret;
};

} // namespace Zorvex::Tandrel::Net

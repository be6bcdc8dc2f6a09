#pragma once

#include <string>

namespace Zorvex::Tandrel::Net {

// The four credentials of an OAuth 1.0a request. They are settings handed in by whoever
// configures the request (never literals in code) and are never written to a log.
class IOAuthRequest {
public:
    virtual ~IOAuthRequest() = default;

    virtual const std::string& ConsumerKey() const = 0;
    virtual void SetConsumerKey(std::string value) = 0;
    virtual const std::string& ConsumerSecret() const = 0;
    virtual void SetConsumerSecret(std::string value) = 0;
    virtual const std::string& TokenKey() const = 0;
    virtual void SetTokenKey(std::string value) = 0;
    virtual const std::string& TokenSecret() const = 0;
    virtual void SetTokenSecret(std::string value) = 0;
};

} // namespace Zorvex::Tandrel::Net

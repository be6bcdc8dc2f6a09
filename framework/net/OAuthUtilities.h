#pragma once

#include "framework/net/IOAuthRequest.h"
#include "framework/net/OAuthHeaderData.h"
#include "framework/net/OAuthSigningSources.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvex::Tandrel::Net::Internal {

// Name and value pairs; a name may repeat.
using OAuthParameters = std::vector<std::pair<std::string, std::string>>;

// Signs requests with OAuth 1.0a, HMAC-SHA1 (RFC 5849). The result is the "Authorization"
// header; an empty result (logged, without any credential) means no request may be sent.
// Credentials and signatures never reach the log.
class OAuthUtilities {
public:
    static constexpr const char* HEADER_NAME = "Authorization";
    static constexpr const char* SIGNATURE_METHOD = "HMAC-SHA1";
    static constexpr const char* VERSION = "1.0";
    static constexpr int NONCE_LENGTH = 10;

    // `parameters` are the request's other parameters that are not in the address's query (a
    // URL-encoded form body's, say); the query's own are taken from the address. Protocol
    // parameters among them other than those made here (oauth_callback, oauth_verifier) are
    // signed but must be sent by the caller. Empty result for an empty consumer key, a token
    // without its secret, an address that is not absolute http(s), a malformed query, a
    // parameter that repeats one made here, or a failing clock, nonce source or signer.
    static OAuthHeaderData AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                  std::string_view consumerKey, std::string_view consumerSecret,
                                                  std::string_view token, std::string_view tokenSecret,
                                                  const OAuthParameters& parameters = {});
    static OAuthHeaderData AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                  std::string_view consumerKey, std::string_view consumerSecret,
                                                  std::string_view token, std::string_view tokenSecret,
                                                  const OAuthParameters& parameters, const OAuthSigningSources& sources);
    static OAuthHeaderData AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                  const IOAuthRequest& credentials, const OAuthParameters& parameters = {});

    // The base string: upper-case method, normalised base address, normalised parameters (the
    // given ones and the address's query), each percent-encoded, joined by "&". None for an
    // empty method, an address that is not absolute http(s) or a malformed query.
    static std::optional<std::string> SignatureBaseString(std::string_view method, std::string_view address,
                                                          const OAuthParameters& parameters);
    // Lower-case scheme and host, no default port, no user, query or fragment, "/" for no path.
    static std::optional<std::string> NormalizeBaseUri(std::string_view address);
    // The address's query as decoded pairs; none when malformed.
    static std::optional<OAuthParameters> QueryParameters(std::string_view address);
    // Encoded, sorted by encoded name then value (byte order), joined as "name=value&...".
    static std::string NormalizeParameters(const OAuthParameters& parameters);
    // The encoded consumer secret, "&", and the encoded token secret when there is one.
    static std::string SigningKey(std::string_view consumerSecret, std::string_view tokenSecret);
    // Base64 of HMAC-SHA1 over the text with the key; none when the library fails.
    static std::optional<std::string> Sign(std::string_view signingKey, std::string_view baseString);

    // NONCE_LENGTH lower-case hexadecimal digits from the operating system's secure random source.
    static std::optional<std::string> MakeNonce();
    static std::optional<std::int64_t> UnixSecondsNow();

private:
    static bool IsMadeHere(std::string_view name);
    static std::string HeaderValue(std::string_view consumerKey, std::string_view token, std::string_view signature,
                                   std::string_view timestamp, std::string_view nonce);
    static OAuthHeaderData Refuse(std::string_view reason);
};

} // namespace Zorvex::Tandrel::Net::Internal

/*
 * Checks OAuth 1.0a request signing from its smallest parts up to the finished Authorization
 * header. Percent encoding feeds the normalised address and parameters; these form the base
 * string, which is signed with HMAC-SHA1 under a key made of both secrets. AuthenticateForOAuth10
 * runs the whole chain and takes the time and the nonce from OAuthSigningSources, so fixed sources
 * give repeatable signatures. When it refuses a request, it returns an empty header and logs a
 * warning.
 */
#include "framework/net/OAuth1aRequest.h"
#include "framework/net/OAuthUtilities.h"
#include "framework/net/PercentEncoding.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Zorvex::Tandrel::Net;
using namespace Zorvex::Tandrel::Net::Internal;

namespace {

// The lambdas hold their own copies of the values, so the sources stay valid after this returns.
// Their results are optional, which lets another test stand in for a clock or nonce that fails.
OAuthSigningSources Fixed(std::int64_t seconds, std::string nonce) {
    return {[seconds] { return std::optional<std::int64_t>(seconds); },
            [nonce] { return std::optional<std::string>(nonce); }};
}

// The photo-printing walk-through: a signed GET with a token, the query in the address.
constexpr const char* PHOTOS_ADDRESS = "http://photos.example.net/photos?file=vacation.jpg&size=original";

OAuthHeaderData SignPhotosRequest(const OAuthSigningSources& sources) {
    return OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", "dpf43f3p2l4k3l03", "kd94hf93k423kf44",
                                                  "nnpp935s01sl7vtp", "pfkkdhi9sl3r4s00", {}, sources);
}

} // namespace

TEST(PercentEncoding, KeepsOnlyTheUnreservedCharacters) {
    // Encoding works byte by byte with upper-case hex digits, so a two-byte UTF-8 character
    // becomes two escapes. Unlike HTML form encoding, a space becomes %20 and not a plus, "~"
    // stays and "*" is escaped. The zero byte needs its explicit length, or the string would be
    // empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
        {" ", "%20"},
        {"+", "%2B"},
        {"*", "%2A"},
        {"a=b&c", "a%3Db%26c"},
        {"%", "%25"},
        {"/?#[]@!$'()", "%2F%3F%23%5B%5D%40%21%24%27%28%29"},
        {"\xC3\xA9", "%C3%A9"},           // é in UTF-8
        {"\xE2\x98\x83", "%E2%98%83"},    // a snowman
        {std::string("\0", 1), "%00"},
        {"\x7F", "%7F"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(PercentEncoding::Encode(text), expected) << text;
}

TEST(PercentEncoding, DecodesFormComponentsAndRefusesBrokenEscapes) {
    // Decoding follows form rules, where a plus means a space, so it is not the exact reverse of
    // Encode. Hex digits in lower case are accepted as well.
    EXPECT_EQ(PercentEncoding::DecodeFormComponent("r%20b+c%3D"), "r b c=");
    EXPECT_EQ(PercentEncoding::DecodeFormComponent("%3d"), "=");
    // The broken escapes are one with no digits, one with a single digit, one with a letter
    // outside hex, and one cut short at the end of the text.
    for (const char* broken : {"%", "%4", "%G0", "a%2"}) EXPECT_EQ(PercentEncoding::DecodeFormComponent(broken), std::nullopt) << broken;
}

TEST(OAuthUtilities, TheBaseStringMatchesThePublishedExampleExactly) {
    // Parameters are passed unencoded, as in "2 q", while those in the address arrive encoded and
    // are decoded first. oauth_signature is in the list to show that it is left out of the base
    // string, since it cannot sign itself.
    const OAuthParameters parameters = {
        {"c2", ""},
        {"a3", "2 q"},
        {"oauth_consumer_key", "9djdj82h48djs9d2"},
        {"oauth_token", "kkg2d1bg8f75shh5"},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", "137131201"},
        {"oauth_nonce", "7d8f3e4a"},
        {"oauth_signature", "never-signed"},
    };
    // The lower-case method, upper-case host, default port 80 and fragment are all there to be
    // normalised away. Values are encoded twice: b5 arrives as %3D%253D, decodes to "=%3D", is
    // encoded back to %3D%253D for the parameter list, and becomes %253D%25253D when that whole
    // list is encoded. a3 occurs in both the query and the list; both are kept, with "2 q" before
    // "a".
    const auto base = OAuthUtilities::SignatureBaseString(
        "post", "http://EXAMPLE.com:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b#top", parameters);
    EXPECT_EQ(base,
              "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D"
              "%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a"
              "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuthUtilities, TheTemporaryCredentialRequestGivesThePublishedSignature) {
    // There is no oauth_token, because this request is the one that asks for temporary
    // credentials.
    const OAuthParameters parameters = {
        {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", "137131200"},
        {"oauth_nonce", "wIjqoS"},
        {"oauth_callback", "http://printer.example.com/ready"},
    };
    const auto base = OAuthUtilities::SignatureBaseString("POST", "https://photos.example.net/initiate", parameters);
    // Asserted because the optional is dereferenced below.
    ASSERT_TRUE(base.has_value());
    EXPECT_EQ(*base,
              "POST&https%3A%2F%2Fphotos.example.net%2Finitiate&oauth_callback%3Dhttp%253A%252F%252Fprinter.example.com"
              "%252Fready%26oauth_consumer_key%3Ddpf43f3p2l4k3l03%26oauth_nonce%3DwIjqoS%26oauth_signature_method"
              "%3DHMAC-SHA1%26oauth_timestamp%3D137131200");
    // The token secret is still empty at this stage, and the key is built without it.
    EXPECT_EQ(OAuthUtilities::Sign(OAuthUtilities::SigningKey("kd94hf93k423kf44", ""), *base),
              "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
}

TEST(OAuthUtilities, SignsARequestWithATokenIntoTheWholeHeader) {
    const auto header = SignPhotosRequest(Fixed(1191242096, "kllo9940pd9333jh"));
    ASSERT_FALSE(header.IsEmpty());
    EXPECT_EQ(header.Header(), "Authorization");
    // The header keeps its own order, not the sorted order of the base string. The Base64
    // signature is percent-encoded here, so its plus, slashes and equals sign appear as %2B, %2F
    // and %3D. The file and size parameters of the query are signed but not repeated in the
    // header.
    EXPECT_EQ(header.Contents(),
              "OAuth oauth_consumer_key=\"dpf43f3p2l4k3l03\",oauth_token=\"nnpp935s01sl7vtp\","
              "oauth_signature_method=\"HMAC-SHA1\",oauth_signature=\"tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D\","
              "oauth_timestamp=\"1191242096\",oauth_nonce=\"kllo9940pd9333jh\",oauth_version=\"1.0\"");
}

TEST(OAuthUtilities, FoldsTheQueryAndTheBodyParametersIntoTheSignature) {
    // The published base-string example, signed whole: the base gains only oauth_version at its end
    // (reference value worked out independently with the openssl tool).
    const auto header = OAuthUtilities::AuthenticateForOAuth10(
        "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", "POST", "9djdj82h48djs9d2", "j49sk3j29djd",
        "kkg2d1bg8f75shh5", "dh893hdasih9", {{"c2", ""}, {"a3", "2 q"}}, Fixed(137131201, "7d8f3e4a"));
    ASSERT_TRUE(header.Contents().has_value());
    EXPECT_NE(header.Contents()->find("oauth_signature=\"OB33pYjWAnf%2BxtOHN4Gmbdil168%3D\""), std::string::npos)
        << *header.Contents();
}

TEST(OAuthUtilities, WithoutATokenThereIsNoTokenAnywhereAndTheKeyEndsWithAnAmpersand) {
    // The ampersand stays even when nothing follows it, since it always separates the two halves.
    EXPECT_EQ(OAuthUtilities::SigningKey("kd94hf93k423kf44", ""), "kd94hf93k423kf44&");
    // Each secret is encoded before joining, so an ampersand inside one becomes %26 and cannot be
    // taken for the separator.
    EXPECT_EQ(OAuthUtilities::SigningKey("a b", "c&d"), "a%20b&c%26d");
    const auto header = OAuthUtilities::AuthenticateForOAuth10("https://photos.example.net/initiate", "POST",
                                                               "dpf43f3p2l4k3l03", "kd94hf93k423kf44", "", "", {},
                                                               Fixed(137131200, "wIjqoS"));
    ASSERT_TRUE(header.Contents().has_value());
    EXPECT_EQ(header.Contents()->find("oauth_token"), std::string::npos);

    // Builds the base string by hand without oauth_token and signs it. A match with the header
    // shows that the token was left out of the signed text as well, not just out of the header.
    const auto base = OAuthUtilities::SignatureBaseString(
        "POST", "https://photos.example.net/initiate",
        {{"oauth_consumer_key", "dpf43f3p2l4k3l03"}, {"oauth_signature_method", "HMAC-SHA1"}, {"oauth_version", "1.0"},
         {"oauth_timestamp", "137131200"}, {"oauth_nonce", "wIjqoS"}});
    const auto signature = OAuthUtilities::Sign("kd94hf93k423kf44&", *base);
    EXPECT_NE(header.Contents()->find("oauth_signature=\"" + PercentEncoding::Encode(*signature) + "\""), std::string::npos);
}

TEST(OAuthUtilities, BaseAddressesAreNormalised) {
    // A port is dropped only when it is the default of its own scheme, so 443 stays on http. Ports
    // are compared as numbers, so 0080 counts as 80, and 99999 is above the highest port, 65535.
    // The scheme and host become lower case while the path keeps its case and escapes, and an
    // empty path becomes "/". User details, query and fragment are removed.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {"HTTP://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
        {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
        {"https://example.com:443", "https://example.com/"},
        {"http://example.com:443/a", "http://example.com:443/a"},
        {"http://user:pw@Example.com/a#frag", "http://example.com/a"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        {"http://example.com:0080/", "http://example.com/"},
        {"example.com/path", std::nullopt},
        {"ftp://example.com/file", std::nullopt},
        {"http:///nohost", std::nullopt},
        {"http://example.com:99999/", std::nullopt},
        {"http://example.com:8a/", std::nullopt},
        {"http://exa mple.com/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(OAuthUtilities::NormalizeBaseUri(address), expected) << address;
}

TEST(OAuthUtilities, ParametersSortByEncodedNameThenValue) {
    // Order is by byte, so "A" comes before "a", and values compare as text: "1", "10", "z". Names
    // are compared before values, which puts "a" ahead of "a%20b"; sorting the joined pairs would
    // reverse them, because "%" sorts before "=".
    EXPECT_EQ(OAuthUtilities::NormalizeParameters({{"b", "2"}, {"a", "z"}, {"a", "10"}, {"a", "1"}, {"A", "x"}, {"a b", ""}}),
              "A=x&a=1&a=10&a=z&a%20b=&b=2");
}

TEST(OAuthUtilities, RefusalsGiveAnEmptyResultAndSayWhyInTheLog) {
    // why labels a failing case, and logged is the text that the warning must contain.
    struct Case {
        const char* why;
        const char* address;
        const char* method;
        const char* consumerKey;
        const char* token;
        const char* tokenSecret;
        OAuthParameters parameters;
        OAuthSigningSources sources;
        const char* logged;
    };
    // Working sources that most cases share. The last two replace one half each, so only the nonce
    // or only the clock is missing.
    const auto good = Fixed(1191242096, "abcdef0123");
    const std::vector<Case> cases = {
        {"no consumer key", PHOTOS_ADDRESS, "GET", "", "", "", {}, good, "no consumer key"},
        {"token without secret", PHOTOS_ADDRESS, "GET", "key", "tok", "", {}, good, "a token without its secret"},
        {"relative address", "/photos", "GET", "key", "", "", {}, good, "cannot be signed"},
        {"broken query", "http://a.example/?x=%G1", "GET", "key", "", "", {}, good, "cannot be signed"},
        {"no method", PHOTOS_ADDRESS, "", "key", "", "", {}, good, "cannot be signed"},
        {"own parameter given", PHOTOS_ADDRESS, "GET", "key", "", "", {{"oauth_nonce", "x"}}, good, "\"oauth_nonce\""},
        {"no nonce", PHOTOS_ADDRESS, "GET", "key", "", "", {}, {good.unixSeconds, [] { return std::optional<std::string>(); }},
         "no nonce"},
        {"no clock", PHOTOS_ADDRESS, "GET", "key", "", "", {}, {[] { return std::optional<std::int64_t>(); }, good.nonce},
         "no timestamp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so a warning from an earlier case cannot satisfy this one.
        Engine::LogCapture log;
        const auto header = OAuthUtilities::AuthenticateForOAuth10(c.address, c.method, c.consumerKey, "secret", c.token,
                                                                   c.tokenSecret, c.parameters, c.sources);
        EXPECT_TRUE(header.IsEmpty());
        EXPECT_EQ(header.Header(), std::nullopt);
        EXPECT_EQ(header.Contents(), std::nullopt);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.logged));
    }
}

TEST(OAuthUtilities, TheSystemNonceIsTenLowerCaseHexDigitsAndTheTimestampWholeSeconds) {
    const auto first = OAuthUtilities::MakeNonce();
    const auto second = OAuthUtilities::MakeNonce();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 10u);
    EXPECT_EQ(first->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(*first, *second);

    // With the parameters and sources left out, the defaults supply the real clock and a fresh
    // nonce.
    const auto header = OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", "key", "secret", "", "");
    ASSERT_TRUE(header.Contents().has_value());
    const std::string& contents = *header.Contents();
    // 17 is the length of the searched text, from the o to the opening quote, so stamp points at
    // the first digit. The nonce below uses 13 in the same way.
    const auto stamp = contents.find("oauth_timestamp=\"") + 17;
    const std::string timestamp = contents.substr(stamp, contents.find('"', stamp) - stamp);
    EXPECT_EQ(timestamp.find_first_not_of("0123456789"), std::string::npos) << timestamp;
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // A few seconds are allowed, because the clock is read again after the header was made.
    EXPECT_LE(std::abs(std::stoll(timestamp) - now), 5);
    const auto at = contents.find("oauth_nonce=\"") + 13;
    EXPECT_EQ(contents.substr(at, contents.find('"', at) - at).size(), 10u);
}

TEST(OAuthUtilities, NoCredentialOrSignatureEverReachesTheLog) {
    Engine::LogCapture log;
    // Made-up values that are easy to tell apart and unlikely to turn up in a log message by
    // chance.
    const OAuth1aRequest credentials("ConsumerKeyZ1", "ConsumerSecretZ2", "TokenKeyZ3", "TokenSecretZ4");
    const auto signed1 = OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", credentials);
    ASSERT_TRUE(signed1.Contents().has_value());
    // The opening quote in the search keeps this from matching oauth_signature_method. The
    // signature is taken exactly as it stands in the header.
    const auto at = signed1.Contents()->find("oauth_signature=\"") + 17;
    const std::string signature = signed1.Contents()->substr(at, signed1.Contents()->find('"', at) - at);

    // Every refusal path too.
    OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", "", "ConsumerSecretZ2", "TokenKeyZ3", "TokenSecretZ4");
    // The calls from here on fail for a token without its secret, an address that cannot be
    // signed, and an own parameter whose value is the token. The last checks that the warning
    // names the parameter without its value.
    OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", "ConsumerKeyZ1", "ConsumerSecretZ2", "TokenKeyZ3", "");
    OAuthUtilities::AuthenticateForOAuth10("not an address", "GET", "ConsumerKeyZ1", "ConsumerSecretZ2", "TokenKeyZ3",
                                           "TokenSecretZ4");
    OAuthUtilities::AuthenticateForOAuth10(PHOTOS_ADDRESS, "GET", "ConsumerKeyZ1", "ConsumerSecretZ2", "TokenKeyZ3",
                                           "TokenSecretZ4", {{"oauth_token", "TokenKeyZ3"}});

    // Without this, the search below would also pass if nothing had been logged.
    EXPECT_FALSE(log.Entries().empty());
    const std::vector<std::string> secrets = {"ConsumerKeyZ1", "ConsumerSecretZ2", "TokenKeyZ3", "TokenSecretZ4",
                                              signature, PercentEncoding::Encode(signature)};
    for (const auto& secret : secrets)
        EXPECT_EQ(log.Count(secret), 0) << secret;
}

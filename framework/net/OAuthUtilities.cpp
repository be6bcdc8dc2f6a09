/*
 * Builds the OAuth 1.0a Authorization header for one request. The overloads end in the one that
 * takes the timestamp and nonce sources: it checks the credentials, draws one timestamp and one
 * nonce, adds the protocol parameters to the caller's, builds the base string, signs it and writes
 * the header. Base string and header must carry the same timestamp and nonce, since a server
 * recomputes the signature from what it receives. A step that fails yields none, which the signer
 * turns into a logged, empty result. No state is kept between calls.
 */
#include "framework/net/OAuthUtilities.h"

#include "engine/core/Log.h"
#include "framework/net/PercentEncoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <climits>
#include <fmt/format.h>

namespace Zorvex::Tandrel::Net::Internal {

namespace {

constexpr std::string_view PROTOCOL_PREFIX = "oauth_";

// Changes only A to Z, whatever the locale, so bytes of non-ASCII text pass through as they are.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return upper;
}

// Taking each char as unsigned matters: as a negative signed char, a byte from 0x80 up would count
// as a control character.
bool HasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

// True for an empty text as well, which lets "host:" through as a host with an empty port.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// The address's query: after the first "?", before any "#".
std::string_view QueryOf(std::string_view address) {
    const auto fragment = address.find('#');
    if (fragment != std::string_view::npos) address = address.substr(0, fragment);
    const auto question = address.find('?');
    return question == std::string_view::npos ? std::string_view() : address.substr(question + 1);
}

// Host and port of an authority without user information; none when malformed.
std::optional<std::pair<std::string, std::string_view>> SplitHostPort(std::string_view authority) {
    std::string_view host;
    std::string_view rest;
    // A bracketed IPv6 host holds colons of its own, so it is split at the "]": "[::1]:8080" gives
    // "[::1]" and ":8080". The brackets stay part of the host.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
    } else {
        // The split is at the first colon, so "host:80:90" leaves "80:90" as the port, which the
        // digit check below turns down.
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
    }
    if (host.empty() || host == "[]") return std::nullopt;
    // Catches text stuck to a closing bracket, as in "[::1]x"; without brackets the rest is empty
    // or starts with the colon.
    if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
    const std::string_view port = rest.empty() ? rest : rest.substr(1);
    if (!AllDigits(port)) return std::nullopt;
    // The host is a lower-case copy, but the port is still a view into the caller's text and must
    // not outlive it.
    return std::make_pair(AsciiLower(host), port);
}

} // namespace

OAuthHeaderData OAuthUtilities::AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                       std::string_view consumerKey, std::string_view consumerSecret,
                                                       std::string_view token, std::string_view tokenSecret,
                                                       const OAuthParameters& parameters) {
    return AuthenticateForOAuth10(address, method, consumerKey, consumerSecret, token, tokenSecret, parameters,
                                  OAuthSigningSources::System());
}

OAuthHeaderData OAuthUtilities::AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                       const IOAuthRequest& credentials,
                                                       const OAuthParameters& parameters) {
    // Continues through the overload that adds the system clock and random source.
    return AuthenticateForOAuth10(address, method, credentials.ConsumerKey(), credentials.ConsumerSecret(),
                                  credentials.TokenKey(), credentials.TokenSecret(), parameters);
}

OAuthHeaderData OAuthUtilities::AuthenticateForOAuth10(std::string_view address, std::string_view method,
                                                       std::string_view consumerKey, std::string_view consumerSecret,
                                                       std::string_view token, std::string_view tokenSecret,
                                                       const OAuthParameters& parameters,
                                                       const OAuthSigningSources& sources) {
    if (consumerKey.empty()) return Refuse("no consumer key");
    if (!token.empty() && tokenSecret.empty()) return Refuse("a token without its secret");
    // A second oauth_nonce, say, would enter the signed text beside the one made below, while the
    // header carries only one. oauth_token is refused even when no token is given.
    for (const auto& [name, value] : parameters)
        if (IsMadeHere(name)) return Refuse("the parameter \"" + name + "\" is one the signer makes");

    // An unset source counts as a failing one; calling an empty std::function would throw instead.
    const auto seconds = sources.unixSeconds ? sources.unixSeconds() : std::nullopt;
    if (!seconds || *seconds < 0) return Refuse("no timestamp");
    const auto nonce = sources.nonce ? sources.nonce() : std::nullopt;
    if (!nonce || nonce->empty()) return Refuse("no nonce from the secure random source");
    const std::string timestamp = std::to_string(*seconds);

    // Works on a copy, and the order of the additions is free because NormalizeParameters sorts
    // them. HeaderValue must name the same protocol parameters, plus the signature; one added only
    // here or only there makes the signature wrong.
    OAuthParameters all = parameters;
    all.emplace_back("oauth_consumer_key", consumerKey);
    all.emplace_back("oauth_signature_method", SIGNATURE_METHOD);
    all.emplace_back("oauth_version", VERSION);
    all.emplace_back("oauth_timestamp", timestamp);
    // HeaderValue leaves the token out under the same condition, so signed text and header agree
    // for a request without a token.
    if (!token.empty()) all.emplace_back("oauth_token", token);
    all.emplace_back("oauth_nonce", *nonce);

    // The address's query joins inside this call, so a caller who also passes those pairs in the
    // parameters would have them signed twice.
    const auto base = SignatureBaseString(method, address, all);
    if (!base) return Refuse("the method or address cannot be signed");
    const auto signature = Sign(SigningKey(consumerSecret, tokenSecret), *base);
    if (!signature) return Refuse("HMAC-SHA1 failed");
    return OAuthHeaderData(HEADER_NAME, HeaderValue(consumerKey, token, *signature, timestamp, *nonce));
}

std::optional<std::string> OAuthUtilities::SignatureBaseString(std::string_view method, std::string_view address,
                                                               const OAuthParameters& parameters) {
    // Inner blanks are refused as well as an empty method, so "GET " is not quietly trimmed.
    if (method.empty() || HasBlankOrControl(method)) return std::nullopt;
    const auto baseUri = NormalizeBaseUri(address);
    if (!baseUri) return std::nullopt;
    // An address without a query gives an empty list, not none; none means a broken escape and
    // stops the signing.
    auto query = QueryParameters(address);
    if (!query) return std::nullopt;
    OAuthParameters all;
    all.reserve(parameters.size() + query->size());
    // The signature itself is never part of what it signs.
    for (const auto& parameter : parameters)
        if (parameter.first != "oauth_signature") all.push_back(parameter);
    // The query's pairs arrive decoded, like the caller's, so both are encoded in the same way
    // later on.
    for (auto& parameter : *query)
        if (parameter.first != "oauth_signature") all.push_back(std::move(parameter));
    // The parameters are encoded a second time here: a blank in a value is "%20" after
    // NormalizeParameters and "%2520" in the base string, and their own "=" and "&" become "%3D"
    // and "%26". That leaves exactly two plain "&", the separators between the three parts.
    return PercentEncoding::Encode(AsciiUpper(method)) + "&" + PercentEncoding::Encode(*baseUri) + "&" +
           PercentEncoding::Encode(NormalizeParameters(all));
}

std::optional<std::string> OAuthUtilities::NormalizeBaseUri(std::string_view address) {
    // Covers the whole address, query and fragment included, before it is taken apart. A blank
    // must therefore arrive already encoded.
    if (HasBlankOrControl(address)) return std::nullopt;
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const std::string scheme = AsciiLower(address.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;

    std::string_view rest = address.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view path = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    path = path.substr(0, path.find_first_of("?#"));
    // User information ends at the last "@" of the authority. It has to go before the split, as
    // the colon in "user:word@host" would be taken for the port's.
    const auto at = authority.rfind('@');
    if (at != std::string_view::npos) authority = authority.substr(at + 1);

    const auto hostPort = SplitHostPort(authority);
    if (!hostPort) return std::nullopt;
    std::string result = scheme + "://" + hostPort->first;
    // Leading zeros are dropped, though one digit stays: "0080" becomes "80", and "000" becomes
    // "0".
    std::string_view port = hostPort->second;
    while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
    // At most five digits are left for the conversion, so the number cannot overflow an int and
    // its result needs no check.
    if (port.size() > 5) return std::nullopt;
    if (!port.empty()) {
        int number = 0;
        std::from_chars(port.data(), port.data() + port.size(), number);
        if (number > 65535) return std::nullopt;
        const bool isDefault = (scheme == "http" && number == 80) || (scheme == "https" && number == 443);
        if (!isDefault) result += ":" + std::to_string(number);
    }
    result += path.empty() ? std::string_view("/") : path;
    return result;
}

std::optional<OAuthParameters> OAuthUtilities::QueryParameters(std::string_view address) {
    std::string_view query = QueryOf(address);
    OAuthParameters parameters;
    while (!query.empty()) {
        // Pieces are split before decoding, so an encoded "%26" or "%3D" stays inside its name or
        // value.
        const auto amp = query.find('&');
        const std::string_view piece = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        // Stray separators add no pair: "a=1&&b" gives ("a", "1") and ("b", "").
        if (piece.empty()) continue;
        // Only the first "=" divides, so "a=b=c" is the name "a" with the value "b=c".
        const auto equals = piece.find('=');
        const auto name = PercentEncoding::DecodeFormComponent(piece.substr(0, equals));
        const auto value = PercentEncoding::DecodeFormComponent(
            equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        // One bad escape fails the whole query, as leaving the pair out would sign something other
        // than what is sent.
        if (!name || !value) return std::nullopt;
        parameters.emplace_back(*name, *value);
    }
    return parameters;
}

std::string OAuthUtilities::NormalizeParameters(const OAuthParameters& parameters) {
    // Encoding comes before sorting because the order is that of the encoded texts; the pair
    // comparison then settles equal names by value, so a=2 and a=1 come out as "a=1&a=2".
    OAuthParameters encoded;
    encoded.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        encoded.emplace_back(PercentEncoding::Encode(name), PercentEncoding::Encode(value));
    // Encoded texts are plain ASCII, so comparing chars is comparing bytes.
    std::sort(encoded.begin(), encoded.end());
    std::string joined;
    for (const auto& [name, value] : encoded) {
        // An entry adds at least its "=", so the text is empty only before the first one, even
        // when a name and value are both empty.
        if (!joined.empty()) joined.push_back('&');
        joined += fmt::format("{0}={1}", name, value);
    }
    return joined;
}

std::string OAuthUtilities::SigningKey(std::string_view consumerSecret, std::string_view tokenSecret) {
    // The "&" stays when there is no token secret: a consumer secret "abc" alone gives the key
    // "abc&".
    std::string key = PercentEncoding::Encode(consumerSecret) + "&";
    if (!tokenSecret.empty()) key += PercentEncoding::Encode(tokenSecret);
    return key;
}

std::optional<std::string> OAuthUtilities::Sign(std::string_view signingKey, std::string_view baseString) {
    // HMAC takes the key's length as an int, so a longer key would be cut short by the cast below.
    if (signingKey.size() > INT_MAX) return std::nullopt;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(baseString.data());
    if (!HMAC(EVP_sha1(), signingKey.data(), static_cast<int>(signingKey.size()), data, baseString.size(),
              digest.data(), &digestLength))
        return std::nullopt;
    // Base64 writes four characters for every three bytes begun, and EVP_EncodeBlock adds a
    // closing zero byte, hence the extra one. The 20 bytes of SHA-1 make 28 characters.
    std::array<unsigned char, 4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1> encoded{};
    const int length = EVP_EncodeBlock(encoded.data(), digest.data(), static_cast<int>(digestLength));
    if (length <= 0) return std::nullopt;
    // The length returned does not count the closing zero, so it stays out of the signature.
    return std::string(reinterpret_cast<const char*>(encoded.data()), static_cast<size_t>(length));
}

std::optional<std::string> OAuthUtilities::MakeNonce() {
    // Each byte makes two digits, so NONCE_LENGTH must stay even: 10 digits come from 5 bytes.
    std::array<unsigned char, NONCE_LENGTH / 2> bytes{};
    // Anything but 1 means the bytes are not usable as random, so no nonce is made and the signer
    // refuses.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    static constexpr char digits[] = "0123456789abcdef";
    std::string nonce;
    for (const unsigned char b : bytes) {
        nonce.push_back(digits[b >> 4]);
        nonce.push_back(digits[b & 0x0F]);
    }
    return nonce;
}

std::optional<std::int64_t> OAuthUtilities::UnixSecondsNow() {
    // Parts of a second are dropped. This source itself does not report none; a clock set well
    // before 1970 gives a negative count, which the signer refuses.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

// Must list every protocol parameter the signer adds, and the signature. Other oauth_ names, such
// as oauth_callback, pass and are signed with the caller's parameters.
bool OAuthUtilities::IsMadeHere(std::string_view name) {
    static constexpr std::array<std::string_view, 7> made = {"oauth_consumer_key", "oauth_signature_method",
                                                             "oauth_version",      "oauth_timestamp",
                                                             "oauth_token",        "oauth_nonce",
                                                             "oauth_signature"};
    return name.starts_with(PROTOCOL_PREFIX) && std::find(made.begin(), made.end(), name) != made.end();
}

std::string OAuthUtilities::HeaderValue(std::string_view consumerKey, std::string_view token,
                                        std::string_view signature, std::string_view timestamp,
                                        std::string_view nonce) {
    // Values are encoded so that none can end its quotes early; the Base64 signature needs it too,
    // as its "+", "/" and "=" become "%2B", "%2F" and "%3D".
    std::string value = fmt::format("OAuth oauth_consumer_key=\"{0}\",", PercentEncoding::Encode(consumerKey));
    if (!token.empty()) value += fmt::format("oauth_token=\"{0}\",", PercentEncoding::Encode(token));
    value += fmt::format("oauth_signature_method=\"{0}\",", PercentEncoding::Encode(SIGNATURE_METHOD));
    value += fmt::format("oauth_signature=\"{0}\",", PercentEncoding::Encode(signature));
    value += fmt::format("oauth_timestamp=\"{0}\",", PercentEncoding::Encode(timestamp));
    value += fmt::format("oauth_nonce=\"{0}\",", PercentEncoding::Encode(nonce));
    value += fmt::format("oauth_version=\"{0}\"", PercentEncoding::Encode(VERSION));
    return value;
}

// The reason goes to the log as it stands, so it may name a parameter but must not hold a value,
// key or secret.
OAuthHeaderData OAuthUtilities::Refuse(std::string_view reason) {
    Engine::Log::Warning("[OAuthUtilities] AuthenticateForOAuth10 - " + std::string(reason) + ": no header made");
    return {};
}

} // namespace Zorvex::Tandrel::Net::Internal

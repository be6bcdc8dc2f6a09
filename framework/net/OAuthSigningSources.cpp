/*
 * Hands out the real clock and nonce maker as callables; nothing runs until signing.
 */
#include "framework/net/OAuthSigningSources.h"

#include "framework/net/OAuthUtilities.h"

namespace Zorvex::Tandrel::Net::Internal {

OAuthSigningSources OAuthSigningSources::System() {
    return {&OAuthUtilities::UnixSecondsNow, &OAuthUtilities::MakeNonce};
}

} // namespace Zorvex::Tandrel::Net::Internal

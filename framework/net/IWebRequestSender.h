#pragma once

#include "engine/core/Delegate.h"
#include "framework/net/WebRequest.h"
#include "framework/net/WebResponse.h"

namespace Zorvex::Tandrel::Net {

// Whoever actually sends requests. The framework builds requests but never reaches the network
// itself; the app installs a sender, tests a recording one.
class IWebRequestSender {
public:
    using Completion = Engine::Delegate<void(const WebResponse&)>;

    virtual ~IWebRequestSender() = default;
    // Sends the request; `done` is called once with the answer.
    virtual void Send(const WebRequest& request, const Completion& done) = 0;
};

} // namespace Zorvex::Tandrel::Net

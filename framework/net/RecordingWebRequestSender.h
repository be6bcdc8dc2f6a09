#pragma once

#include "framework/net/IWebRequestSender.h"

#include <vector>

namespace Zorvex::Tandrel::Net {

// Keeps every request it is given and answers each at once with the scripted response; nothing
// leaves the process. For tests.
class RecordingWebRequestSender : public IWebRequestSender {
public:
    void Send(const WebRequest& request, const Completion& done) override;

    const std::vector<WebRequest>& Requests() const { return _requests; }
    void SetResponse(WebResponse response) { _response = std::move(response); }

private:
    std::vector<WebRequest> _requests;
    WebResponse _response{200, {}, {}};
};

} // namespace Zorvex::Tandrel::Net

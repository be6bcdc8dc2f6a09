/*
 * Stores each request before answering, so a callback already finds its own request recorded.
 */
#include "framework/net/RecordingWebRequestSender.h"

namespace Zorvex::Tandrel::Net {

void RecordingWebRequestSender::Send(const WebRequest& request, const Completion& done) {
    _requests.push_back(request);
    if (done) done(_response);
}

} // namespace Zorvex::Tandrel::Net

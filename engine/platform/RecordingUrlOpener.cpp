/*
 * Records each URL before deciding the result, so failed opens are listed too, in call order.
 */
#include "engine/platform/RecordingUrlOpener.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlCheck.h"

namespace Engine {

bool RecordingUrlOpener::Open(const std::string& url) {
    _opened.push_back(url);
    if (_fails) Log::Error("RecordingUrlOpener: failing to open " + UrlForLog(url) + " as told");
    return !_fails;
}

} // namespace Engine

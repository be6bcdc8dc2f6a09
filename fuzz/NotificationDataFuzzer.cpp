// The extra data of a local notification: the serialized object itself, and the percent-escaped
// text a notification arrives with.
#include "fuzz/support/Fuzz.h"
#include "plugins/notifications/services/AndroidLocalNotificationService.h"
#include "plugins/notifications/services/SerializedNotificationData.h"
#include "plugins/notifications/services/UriDataString.h"

#include <string>

using KorvoFuzz::Fuzz;
using namespace Zorvex::Plugins::LocalNotifications::Services;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = Fuzz::QuietLog();
    (void)quiet;
    // The text is a view over the input bytes and not a copy, so it holds just as long as the
    // input does.
    const std::string_view text = Fuzz::Text(data, size);
    (void)AndroidLocalNotificationService::Decode(7, text);
    (void)AndroidLocalNotificationService::Decode(7, UriDataString::Escape(text));
    // Any bytes may be escaped, and unescaping them must give the same bytes. The result is tested
    // for a value before it is dereferenced, since Unescape can also refuse.
    const auto unescaped = UriDataString::Unescape(UriDataString::Escape(text));
    Fuzz::Require(unescaped && *unescaped == text, "escaping is undone by unescaping");
    std::string error;
    const auto serialized = SerializedNotificationData::FromJson(text, error);
    if (!serialized) {
        Fuzz::Require(!error.empty(), "refused extra data says why");
        return 0;
    }
    // The object is written and read once more; a refusal here breaks the promise just as a
    // changed id or changed data does, and the && keeps a refused result from being dereferenced.
    const auto again = SerializedNotificationData::FromJson(serialized->ToJson(), error);
    Fuzz::Require(again && again->id == serialized->id && again->data == serialized->data,
                  "extra data written by us reads back the same");
    return 0;
}

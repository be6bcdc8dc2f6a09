/*
 * Turns a JSON record into a room theme and answers which animation the theme plays for an event.
 * FromJson calls ReadJson, which walks the members and passes each value to a small reader that
 * checks it and throws on a bad one. The thrown error gains the member's name on its way out, and
 * FromJson logs it and returns null. One table of events and fields serves both the reading of
 * animations and the later lookup.
 */
#include "game/avatar/themes/AvatarRoomTheme.h"

#include "engine/core/Log.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/HexColorParser.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;
using Animation = UserDefines::AvatarAnimation;

// Null counts as an empty text, while a number, list or object is an error. The error's member
// name stays empty here, because only ReadJson knows which member is being read.
std::string ReadText(const Json& value) {
    if (value.is_null()) return {};
    if (!value.is_string()) throw RecordJsonError("", "expected a text");
    return value.get<std::string>();
}

std::string ReadPath(const Json& value) {
    std::string path = ReadText(value);
    // An empty path is accepted before the check, since it means the theme gives none.
    if (path.empty()) return path;
    if (const std::string_view problem = Engine::ResourcePath::Problem(path); !problem.empty())
        throw RecordJsonError("", Engine::ResourcePath::Printable(path) + " is not a resource path: " + std::string(problem));
    return path;
}

template <class E>
E ReadName(const Json& value) {
    const std::string text = ReadText(value);
    E parsed{};
    // A name that does not parse rejects the record, so a misspelt animation is reported instead
    // of passing as Idle.
    if (!Tandrel::EnumUtils::TryParse(text, false, parsed)) throw RecordJsonError("", "unknown name '" + text + "'");
    return parsed;
}

// Six digits (opaque) or eight (with alpha), an optional "#" in front.
Engine::Color ReadColor(const Json& value) {
    const std::string text = ReadText(value);
    const size_t digits = Tandrel::HexColorParser::DigitCount(text);
    if (digits != 6 && digits != 8) throw RecordJsonError("", "expected six or eight hex digits, not '" + text + "'");
    const auto bytes = Tandrel::HexColorParser::ReadPairs(text, digits / 2);
    if (!bytes) throw RecordJsonError("", "'" + text + "' is not a hex colour");
    // Each byte is scaled to 0..1: "#FF8000" has six digits, so three pairs are read as 255, 128
    // and 0, giving 1.0, about 0.502 and 0.0, with alpha 1.0.
    const auto channel = [&](size_t i) { return static_cast<float>((*bytes)[i]) / 255.0f; };
    return Engine::Color(channel(0), channel(1), channel(2), digits == 8 ? channel(3) : 1.0f);
}

// The room events and the fields that hold their animations.
struct EventField {
    std::string_view event;
    // A pointer to member, so a row can be read through a const theme and written through one
    // being filled.
    Animation AvatarRoomTheme::*field;
};
// A new room event needs a row here as well as its field; without the row its member is noted as
// unknown and its lookup gives Idle.
constexpr EventField EVENT_FIELDS[] = {
    {UserDefines::AvatarAnimatorEvents::ChangeOutfit, &AvatarRoomTheme::ChangeOutfitAnim},
    {UserDefines::AvatarAnimatorEvents::PreviewChange, &AvatarRoomTheme::PreviewChangeAnim},
    {UserDefines::AvatarAnimatorEvents::EasterEgg, &AvatarRoomTheme::EasterEggAnim},
    {UserDefines::AvatarAnimatorEvents::LootboxReward, &AvatarRoomTheme::LootboxRewardAnim},
    {UserDefines::AvatarAnimatorEvents::DirectPurchase, &AvatarRoomTheme::DirectPurchaseAnim},
    {UserDefines::AvatarAnimatorEvents::CantAffordOutfit, &AvatarRoomTheme::CantAffordOutfitAnim},
    {UserDefines::AvatarAnimatorEvents::ChangeAvatarTheme, &AvatarRoomTheme::ChangeAvatarThemeAnim},
};

// The member of an event's animation: the field's name ("ChangeOutfitAnim").
std::string MemberOf(std::string_view event) { return std::string(event) + "Anim"; }

} // namespace

UserDefines::AvatarAnimation AvatarRoomTheme::GetThemeAnimationsForEvent(std::string_view animEvent) const {
    for (const EventField& entry : EVENT_FIELDS)
        if (entry.event == animEvent) return this->*(entry.field);
    return Animation::Idle;
}

AvatarRoomTheme AvatarRoomTheme::ReadJson(const Json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    AvatarRoomTheme theme;
    bool hasId = false;
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        try {
            if (key == "ID") {
                // An ID that fails to parse throws before hasId is set, so the error is about the
                // name and not about a missing ID.
                theme.ID = ReadName<AssetConstants::AvatarThemeID>(value);
                hasId = true;
            } else if (key == "mainBackgroundPath") {
                theme.mainBackgroundPath = ReadPath(value);
            } else if (key == "avatarCamClearColor") {
                theme.avatarCamClearColor = ReadColor(value);
            } else if (key == "thumbnail") {
                theme.thumbnailPath = ReadPath(value);
            } else if (key == "menuMusicPath") {
                theme.menuMusicPath = ReadPath(value);
            } else {
                bool known = false;
                for (const EventField& entry : EVENT_FIELDS) {
                    // The member name is derived from the event: "EasterEgg" becomes
                    // "EasterEggAnim" and must match the key exactly.
                    if (MemberOf(entry.event) != key) continue;
                    theme.*(entry.field) = ReadName<Animation>(value);
                    known = true;
                    break;
                }
                if (!known) UnknownMembers::Note(unknown, key);
            }
        } catch (const RecordJsonError& error) {
            // Rethrown with the key added, because the readers throw without knowing the member.
            throw error.Within(key);
        }
    }
    // The flag is needed because ID starts as Default, so the value alone cannot tell a missing ID
    // from a record that names Default.
    if (!hasId) throw RecordJsonError("ID", "every room theme names its ID");
    return theme;
}

std::shared_ptr<AvatarRoomTheme> AvatarRoomTheme::FromJson(const Json& json, std::string_view source) {
    UnknownMembers unknown;
    try {
        auto theme = std::make_shared<AvatarRoomTheme>(ReadJson(json, &unknown));
        // Reached only when the record was read whole; after an error the unknown members gathered
        // so far are not reported.
        unknown.Report("[AvatarRoomTheme]FromJson- " + std::string(source));
        if (!theme->thumbnailPath.empty()) theme->thumbnail = Engine::Resources::Load<Engine::Sprite>(theme->thumbnailPath);
        return theme;
    } catch (const RecordJsonError& error) {
        // Only record errors end as null here; other exceptions go on to the caller.
        Engine::Log::Error("[AvatarRoomTheme]FromJson- " + std::string(source) + ": " + error.what());
        return nullptr;
    }
}

} // namespace Zorvex::Project

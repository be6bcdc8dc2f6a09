/*
 * Turns a theme's JSON object into a Theme through a table that pairs member names with small
 * typed readers. ReadJson walks the members present in the object, and each matching reader checks
 * its value before assigning one field, so an absent member keeps the default from the class.
 * Readers throw RecordJsonError without a location; each enclosing level adds its index or member
 * name as the error passes through. Load catches the finished error, logs it with the path and
 * returns none, so one bad value rejects the whole theme.
 */
#include "game/data/services/Theme.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "framework/utils/ColorExtensions.h"
#include "framework/utils/EnumUtils.h"
#include "game/data/records/RecordJsonError.h"
#include "game/data/records/UnknownMembers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

namespace Zorvex::Project {

namespace {

using Json = nlohmann::ordered_json;

// Nothing is converted: a number or a null is refused. The member name is left empty because the
// reader does not know which member it serves; ReadJson adds it through Within.
std::string ReadText(const Json& value) {
    if (!value.is_string()) throw RecordJsonError("", "expected a text");
    return value.get<std::string>();
}

// Six hex digits, red, green, blue: the only form the theme files use, so a typo is caught here
// rather than silently turning a colour white.
Engine::Color ReadColor(const Json& value) {
    const std::string text = ReadText(value);
    // The length is tested first, so "FFF" and "#FF0000" (seven characters) fail before any digit
    // is looked at. The lambda takes unsigned char because std::isxdigit is undefined for negative
    // values, which bytes above 127 would give where char is signed.
    const bool hex = text.size() == 6 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
                         return std::isxdigit(c) != 0;
                     });
    if (!hex) throw RecordJsonError("", "'" + text + "' is not six hex digits");
    return Tandrel::ColorExtensions::ToColorRGB(text);
}

std::string ReadPath(const Json& value) {
    std::string path = ReadText(value);
    // Problem gives an empty view when it has no objection; otherwise its text becomes the reason
    // at the end of the message.
    if (const std::string_view problem = Engine::ResourcePath::Problem(path); !problem.empty())
        throw RecordJsonError("", Engine::ResourcePath::Printable(path) + " is not a resource path: " + std::string(problem));
    return path;
}

std::vector<std::string> ReadPaths(const Json& value) {
    if (!value.is_array()) throw RecordJsonError("", "expected an array");
    std::vector<std::string> paths;
    paths.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            paths.push_back(ReadPath(value[i]));
        } catch (const RecordJsonError& error) {
            // Adds the position in the array, counted from 0. A number as the second entry of
            // musicClips gets "[1]" here and then "musicClips" in ReadJson.
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
    return paths;
}

// Only the JSON literals pass: 0, 1 and the text "true" are refused.
bool ReadFlag(const Json& value) {
    if (!value.is_boolean()) throw RecordJsonError("", "expected true or false");
    return value.get<bool>();
}

ThemeType ReadThemeType(const Json& value) {
    const std::string text = ReadText(value);
    // The starting value never stands in for an unknown name, because a failed parse throws before
    // the return.
    ThemeType type = ThemeType::Normal;
    if (!Tandrel::EnumUtils::TryParse(text, false, type)) throw RecordJsonError("", "unknown theme id '" + text + "'");
    return type;
}

using MemberReader = std::function<void(Theme&, const Json&)>;

// Builds one table row: the closure keeps the pointer to the field and the reader that fits it. A
// reader whose result cannot be assigned to the field does not compile, and one that throws leaves
// the field as it was.
template <class F, class Read>
std::pair<const std::string, MemberReader> Member(const char* name, F Theme::*field, Read read) {
    return {name, [field, read](Theme& theme, const Json& value) { theme.*field = read(value); }};
}

// Built on the first call and shared by later ones. A field of Theme is read from files only if it
// has a row here; without one, its name in a file is treated as unknown.
const std::map<std::string, MemberReader, std::less<>>& MemberReaders() {
    static const std::map<std::string, MemberReader, std::less<>> readers{
        Member("id", &Theme::id, ReadThemeType),
        Member("mainColor", &Theme::mainColor, ReadColor),
        Member("alternateColor", &Theme::alternateColor, ReadColor),
        Member("mainTextColor", &Theme::mainTextColor, ReadColor),
        Member("subTextColor", &Theme::subTextColor, ReadColor),
        Member("joystickRingColor", &Theme::joystickRingColor, ReadColor),
        Member("startPlayColor", &Theme::startPlayColor, ReadColor),
        Member("buttonIconColor", &Theme::buttonIconColor, ReadColor),
        Member("topBar", &Theme::topBar, ReadPath),
        Member("uiCameraOverlay", &Theme::uiCameraOverlay, ReadPath),
        Member("arcadeTile", &Theme::arcadeTile, ReadPath),
        Member("challengeTile", &Theme::challengeTile, ReadPath),
        Member("avatarWall", &Theme::avatarWall, ReadPath),
        Member("avatarFloor", &Theme::avatarFloor, ReadPath),
        Member("fieldTexture", &Theme::fieldTexture, ReadPath),
        Member("sidelineTexture", &Theme::sidelineTexture, ReadPath),
        Member("fieldNumberTexture", &Theme::fieldNumberTexture, ReadPath),
        Member("fieldPaintTexture", &Theme::fieldPaintTexture, ReadPath),
        Member("fieldPaintColor", &Theme::fieldPaintColor, ReadColor),
        Member("fieldOverlayTemplate", &Theme::fieldOverlayTemplate, ReadPath),
        Member("hideFieldBanners", &Theme::hideFieldBanners, ReadFlag),
        Member("jetFormation", &Theme::jetFormation, ReadPath),
        Member("jumbotron", &Theme::jumbotron, ReadPath),
        Member("skinTextures", &Theme::skinTextures, ReadPaths),
        Member("offensiveTeamSkinTextures", &Theme::offensiveTeamSkinTextures, ReadPaths),
        Member("defensiveTeamSkinTextures", &Theme::defensiveTeamSkinTextures, ReadPaths),
        Member("cheerleaderSkinTextures", &Theme::cheerleaderSkinTextures, ReadPaths),
        Member("refereeSkinTextures", &Theme::refereeSkinTextures, ReadPaths),
        Member("crowdColorPrimary", &Theme::crowdColorPrimary, ReadColor),
        Member("crowdColorSecondary", &Theme::crowdColorSecondary, ReadColor),
        Member("musicClips", &Theme::musicClips, ReadPaths),
        Member("themedCheckin", &Theme::themedCheckin, ReadFlag),
        Member("skyBox", &Theme::skyBox, ReadPath),
        Member("startDate", &Theme::startDate, ReadText),
        Member("endDate", &Theme::endDate, ReadText),
    };
    return readers;
}

} // namespace

Theme Theme::ReadJson(const Json& json, UnknownMembers* unknown) {
    if (!json.is_object()) throw RecordJsonError("", "expected an object");
    const auto& readers = MemberReaders();
    // Starts from the class defaults, so an empty object is valid and gives a theme with the id
    // Normal.
    Theme theme;
    for (const auto& item : json.items()) {
        const auto reader = readers.find(item.key());
        if (reader == readers.end()) {
            // The member is skipped before its value is examined, so an unknown member may hold
            // any kind of value without failing the theme.
            UnknownMembers::Note(unknown, item.key());
            continue;
        }
        try {
            reader->second(theme, item.value());
        } catch (const RecordJsonError& error) {
            throw error.Within(item.key());
        }
    }
    return theme;
}

std::shared_ptr<const Theme> Theme::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        Engine::Log::Error("[Theme]Load- No theme asset at " + Engine::ResourcePath::Printable(path));
        return nullptr;
    }
    UnknownMembers unknown;
    try {
        auto theme = std::make_shared<const Theme>(ReadJson(*json, &unknown));
        // Reached only when the whole theme was read; an invalid file logs its error alone,
        // without the warning about unknown members.
        unknown.Report("[Theme]Load- " + Engine::ResourcePath::Printable(path));
        return theme;
    } catch (const RecordJsonError& error) {
        Engine::Log::Error("[Theme]Load- " + Engine::ResourcePath::Printable(path) + ": " + error.what());
        return nullptr;
    }
}

} // namespace Zorvex::Project

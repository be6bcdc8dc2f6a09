#pragma once

#include "engine/core/Color.h"
#include "game/data/constants/ThemeType.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvex::Project {

class UnknownMembers;

// One seasonal dress of the stadium, the HUD and the menus: a data asset ("FieldThemes/Normal").
// Pictures, textures, templates, the sky material and the music are kept as resource paths (empty
// for none); the field, the HUD and the game controllers load what they use when a game is set up,
// so a theme costs nothing until it dresses something.
class Theme {
public:
    ThemeType id = ThemeType::Normal;
    Engine::Color mainColor = Engine::Color::White();
    Engine::Color alternateColor = Engine::Color::White();
    Engine::Color mainTextColor = FromHex(0x37, 0x37, 0x37);
    Engine::Color subTextColor = FromHex(0xF1, 0xD5, 0x00);
    Engine::Color joystickRingColor = Engine::Color::Clear();
    Engine::Color startPlayColor = Engine::Color::White();
    Engine::Color buttonIconColor = FromHex(0x1E, 0x1E, 0x1E);
    std::string topBar;
    std::string uiCameraOverlay;
    std::string arcadeTile;
    std::string challengeTile;
    std::string avatarWall;
    std::string avatarFloor;
    std::string fieldTexture;
    std::string sidelineTexture;
    std::string fieldNumberTexture;
    std::string fieldPaintTexture;
    Engine::Color fieldPaintColor = Engine::Color::White();
    std::string fieldOverlayTemplate;
    bool hideFieldBanners = false;
    std::string jetFormation;
    std::string jumbotron;
    std::vector<std::string> skinTextures;
    std::vector<std::string> offensiveTeamSkinTextures;
    std::vector<std::string> defensiveTeamSkinTextures;
    std::vector<std::string> cheerleaderSkinTextures;
    std::vector<std::string> refereeSkinTextures;
    // Transparent black: the crowd wears the player's team colours.
    Engine::Color crowdColorPrimary = Engine::Color::Clear();
    Engine::Color crowdColorSecondary = Engine::Color::Clear();
    std::vector<std::string> musicClips;
    bool themedCheckin = false;
    std::string skyBox;
    // Month/day/year; no reader: themes are chosen by type, never by date.
    std::string startDate = "01/01/2017";
    std::string endDate = "01/02/2017";

    // Reads a theme object. Throws RecordJsonError naming the member on a value of the wrong kind,
    // an unknown theme id, a colour that is not six hex digits or a bad path. Unknown members are
    // ignored and go to `unknown`.
    static Theme ReadJson(const nlohmann::ordered_json& json, UnknownMembers* unknown = nullptr);
    // The theme at a resource path; none when it is missing or invalid (logged with the path and
    // the member). Unknown members are reported in one warning.
    static std::shared_ptr<const Theme> Load(std::string_view path);

private:
    static constexpr Engine::Color FromHex(int r, int g, int b) {
        return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                             static_cast<float>(b) / 255.0f, 1.0f);
    }
};

} // namespace Zorvex::Project

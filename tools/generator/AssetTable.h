#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zorvex::Project::AssetGen {

struct Club;
class Font;

// One generated file: its resource path (no extension), the extension it is written with and the
// recipe that makes its bytes.
struct Asset {
    std::string path;
    std::string extension;
    std::function<std::vector<uint8_t>()> make;
};

// What recipes draw from. Recipes keep pointers to it: it must outlive the table.
struct Context {
    const Font& font;
    const std::vector<Club>& clubs;
};

// Every asset the generator writes. Each family of assets adds its rows in its own file.
class AssetTable {
public:
    static std::vector<Asset> Build(const Context& context);

    static void AddTeamAssets(std::vector<Asset>& table, const Context& context);
    static void AddInterfaceAssets(std::vector<Asset>& table, const Context& context);
    static void AddHudAssets(std::vector<Asset>& table);
    static void AddPictureAssets(std::vector<Asset>& table, const Context& context);
    static void AddSoundAssets(std::vector<Asset>& table);
    static void AddMusicAssets(std::vector<Asset>& table);
    static void AddPowerAssets(std::vector<Asset>& table, const Context& context);
    static void AddPropAssets(std::vector<Asset>& table);
    static void AddFieldAssets(std::vector<Asset>& table);
    static void AddThemeAssets(std::vector<Asset>& table, const Context& context);
    static void AddAvatarAssets(std::vector<Asset>& table);
};

} // namespace Zorvex::Project::AssetGen

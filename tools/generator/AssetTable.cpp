#include "tools/generator/AssetTable.h"

namespace Zorvex::Project::AssetGen {

std::vector<Asset> AssetTable::Build(const Context& context) {
    std::vector<Asset> table;
    AddTeamAssets(table, context);
    AddInterfaceAssets(table, context);
    AddHudAssets(table);
    AddPictureAssets(table, context);
    AddSoundAssets(table);
    AddMusicAssets(table);
    AddPowerAssets(table, context);
    AddPropAssets(table);
    AddFieldAssets(table);
    AddThemeAssets(table, context);
    AddAvatarAssets(table);
    return table;
}

} // namespace Zorvex::Project::AssetGen

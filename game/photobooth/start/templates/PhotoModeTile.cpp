#include "game/data/constants/AssetPaths.h"
#include "game/photobooth/start/PhotModeGridControlItem.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"
#include "game/ui/home/templates/HomeTile.h"

namespace Zorvex::Project::PhotoboothStartBuilders {

// "UI/Items/PhotoModeTile": the home screen's photo-mode tile, which the home screen places in its row.
Engine::SceneObject& BuildPhotoModeTile(Engine::Scene& scene) {
    using namespace UI;
    auto& tile = HomeBuilders::Tile<UI::Controls::PhotModeGridControlItem>(
        scene, "PhotoTile", nullptr, Build::Placement::Centred({0.0f, 0.0f}, HomeBuilders::TileSize), "PHOTO MODE",
        Build::Palette::ButtonSecondary, AssetPaths::Interface::TilePhotoMode);
    return tile.GetSceneObject();
}

} // namespace Zorvex::Project::PhotoboothStartBuilders

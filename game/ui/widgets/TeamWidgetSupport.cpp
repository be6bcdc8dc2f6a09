/*
 * Loads a team's asset by abbreviation and kind, wraps it in a sprite and, on request, puts it on
 * an image; a small helper capitalises label text. ShowTeamAsset goes through TeamAssetSprite, so
 * both treat a missing asset alike: the answer is null.
 */
#include "game/ui/widgets/TeamWidgetSupport.h"

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>

namespace Zorvex::Project::UI::TeamWidgets {

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::shared_ptr<Engine::Sprite> TeamAssetSprite(std::string_view abbreviation, AssetPaths::Team::Asset asset) {
    // The same load as GameController::GetAsset, so the widgets work before the root exists too.
    std::shared_ptr<Engine::Texture2D> texture =
        Engine::Resources::Load<Engine::Texture2D>(AssetPaths::Team::GetPathForTeamAsset(abbreviation, asset));
    return texture ? Engine::Sprite::CreateWhole(std::move(texture)) : nullptr;
}

std::shared_ptr<Engine::Sprite> ShowTeamAsset(Engine::Image* image, std::string_view abbreviation, AssetPaths::Team::Asset asset) {
    if (!image) return nullptr;
    std::shared_ptr<Engine::Sprite> sprite = TeamAssetSprite(abbreviation, asset);
    if (sprite) image->SetSprite(sprite);
    return sprite;
}

} // namespace Zorvex::Project::UI::TeamWidgets

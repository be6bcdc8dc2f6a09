/*
 * Registers a builder for the plain avatar and one for each outfit as boy and girl, so a costume
 * is built only when its builder is called.
 */
#include "game/avatar/model/templates/AvatarModelTemplates.h"

#include "engine/resources/ResourceStore.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/model/templates/AvatarModelBuilders.h"
#include "game/avatar/model/templates/CostumeFigure.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

#include <fmt/format.h>

#include <string>

namespace Zorvex::Project {

void AvatarModelTemplates::Register(Engine::ResourceStore& store) {
    UI::Build::RegisterIfMissing(store, AssetPaths::AvatarModel::AvatarCustom, &Templates::BuildAvatarCustom);
    for (const std::string_view outfit : Templates::CostumeTemplateNames())
        for (const bool girl : {false, true}) {
            const std::string costume = fmt::format("{}_{}", outfit, girl ? "Girl" : "Boy");
            // The path is made from the same "Ninja_Girl" style of name that the builder gives its
            // root. The lambda copies only the view, which stays valid after the loop because it
            // points at string literals in the look table.
            UI::Build::RegisterIfMissing(store, AvatarCustom::CostumePath(costume),
                                         [outfit, girl](Engine::Scene& scene) -> Engine::SceneObject& {
                                             return Templates::BuildAvatarCostume(scene, outfit, girl);
                                         });
        }
}

} // namespace Zorvex::Project

/*
 * Sets up the game's scene for the avatar tests and hands out avatars, bare from MakeAvatar or
 * with a costume already built from Dressed. MaterialOf reads a part's material for the checks.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/shell/ShellFixture.h"

#include <string>
#include <string_view>

namespace AvatarTesting {

using namespace Zorvex::Project;

// The game's scene with one avatar container, as the screens make it.
class AvatarModelFixture : public ShellTesting::ShellFixture {
protected:
    // Templates and first-run flags go in before Build, so that the scene starts with both in
    // place.
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
    }

    AvatarCustom& MakeAvatar() {
        const Engine::TemplatePtr container = Engine::Resources::LoadTemplate(AssetPaths::AvatarModel::AvatarCustom);
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(container, nullptr);
        Engine::SceneObject* object = Scene().Instantiate(container);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<AvatarCustom>();
    }

    AvatarCustom& Dressed(std::string_view costume) {
        AvatarCustom& avatar = MakeAvatar();
        avatar.SetCostume(costume);
        avatar.Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
        return avatar;
    }

    static const Engine::Material& MaterialOf(const Engine::Renderer* renderer) {
        // Static, so the reference returned for a missing renderer or material stays valid.
        static const Engine::Material none;
        return renderer && renderer->GetSharedMaterial() ? *renderer->GetSharedMaterial() : none;
    }
};

} // namespace AvatarTesting

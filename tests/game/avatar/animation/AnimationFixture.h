#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/themes/AvatarThemeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/shell/ShellFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace AnimationTesting {

using namespace Zorvex::Project;
using Animation = UserDefines::AvatarAnimation;

// The game's scene on the home screen with one dressed avatar and an animation player beside it.
// A clip's end is simulated by raising the avatar's completion callback, as its last clip event does.
class AnimationFixture : public ShellTesting::ShellFixture {
protected:
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        manager = AvatarThemeManager::Find();
        ASSERT_NE(manager, nullptr);
        avatar = &MakeAvatar();
        player = Scene().CreateObject("AvatarAnimation").AddComponent<PlayAvatarAnimation>();
    }

    AvatarCustom& MakeAvatar() {
        Engine::SceneObject* object = Scene().Instantiate(Engine::Resources::LoadTemplate(AssetPaths::AvatarModel::AvatarCustom));
        EXPECT_NE(object, nullptr);
        AvatarCustom& made = *object->GetComponent<AvatarCustom>();
        made.SetCostume("Generic_Boy");
        made.Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
        EXPECT_NE(made.AnimatorEvents(), nullptr);
        return made;
    }

    static std::shared_ptr<ScreenAnimationData> Data(ScreenAnimationData::PlayType type, std::vector<Animation> list,
                                                     bool loop = true, bool idleBetween = true) {
        auto data = std::make_shared<ScreenAnimationData>();
        data->playType = type;
        data->animations = std::move(list);
        data->loop = loop;
        data->playIdleBetween = idleBetween;
        return data;
    }

    // What the avatar's animator was last told to play.
    Animation Playing() const { return static_cast<Animation>(avatar->AvatarAnimator()->GetInteger("AnimState")); }
    void ClipEnds() const { avatar->AnimatorEvents()->OnAnimationCompleted(); }

    AvatarThemeManager* manager = nullptr;
    AvatarCustom* avatar = nullptr;
    PlayAvatarAnimation* player = nullptr;
};

} // namespace AnimationTesting

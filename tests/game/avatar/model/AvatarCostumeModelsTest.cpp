/*
 * Checks the costume models and the motions that move them. The outfit test boils each model down
 * to a text and compares the texts, the motion tests sample the motion functions and then a live
 * avatar, and the last test counts allocations while four avatars dance. That last test makes a
 * scene of its own, so it has to register the avatar templates itself.
 */
#include "tests/game/avatar/model/AvatarModelFixture.h"

#include "bench/AllocationCounter.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/avatar/model/templates/AvatarModelTemplates.h"
#include "tests/support/TestScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/model/AvatarFigureMotion.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

using namespace AvatarTesting;

namespace {

class AvatarCostumeModelsTest : public AvatarModelFixture {
protected:
    // What sets a costume apart at a glance: how much of it there is in each part and the colours
    // it is painted with.
    std::string Silhouette(std::string_view costume) {
        // Loads the model by its costume path rather than through AvatarCustom, so the colours are
        // those the model comes with, before a team, skin tone or hair colour is applied.
        Engine::SceneObject* model = Scene().Instantiate(Engine::Resources::LoadTemplate(AvatarCustom::CostumePath(costume)));
        EXPECT_NE(model, nullptr);
        if (!model) return {};
        std::vector<Engine::MeshRenderer*> renderers;
        model->GetComponentsInChildren(renderers, true);
        std::vector<std::string> parts;
        for (const Engine::MeshRenderer* r : renderers) {
            const Engine::Color c = r->GetSharedMaterial()->GetColor(Engine::Material::MAIN_COLOR);
            // An entry reads like Hair:120:0.25,0.50,0.75. Colours are rounded to two decimals, so
            // 0.501 and 0.502 count as the same paint.
            parts.push_back(fmt::format("{}:{}:{:.2f},{:.2f},{:.2f}", r->GetSceneObject().Name(), r->SharedMesh()->VertexCount(), c.r, c.g, c.b));
        }
        // Sorted so that the order in which the children are visited cannot make two equal models
        // look different.
        std::sort(parts.begin(), parts.end());
        Scene().Destroy(*model);
        return fmt::format("{}", fmt::join(parts, " "));
    }
};

// One set holds the texts of both genders, so a girl's model is also compared with the boys'
// models of other outfits.
TEST_F(AvatarCostumeModelsTest, EveryOutfitLooksDifferentAndBoysDifferFromGirls) {
    std::set<std::string> seen;
    for (const Zorvex::Vimble::AvatarOutfitData& outfit : CostumeManager::Instance().GetAvatarOutfits()) {
        SCOPED_TRACE(outfit.Template);
        const std::string boy = Silhouette(outfit.Template + "_Boy");
        const std::string girl = Silhouette(outfit.Template + "_Girl");
        EXPECT_NE(boy, girl);
        EXPECT_TRUE(seen.insert(boy).second) << "looks like another outfit: " << boy;
        EXPECT_TRUE(seen.insert(girl).second) << "looks like another outfit: " << girl;
    }
}

TEST_F(AvatarCostumeModelsTest, EveryAnimationOfTheControllerMovesTheFigure) {
    const auto controller = Engine::Resources::Load<Engine::AnimatorController>(AssetPaths::AvatarModel::AvatarController);
    ASSERT_NE(controller, nullptr);
    const auto& states = controller->Layers().at(0).states;
    // One state per animation, and the poses.
    ASSERT_EQ(states.size(), Zorvex::Tandrel::EnumTraits<UserDefines::AvatarAnimation>::Members.size() + 1);
    for (const auto& member : Zorvex::Tandrel::EnumTraits<UserDefines::AvatarAnimation>::Members) {
        SCOPED_TRACE(member.name);
        EXPECT_GE(controller->FindState(0, Engine::Animator::StringToHash(member.name)), 0);
        const auto motion = AvatarFigureMotion::MotionOfState(Engine::Animator::StringToHash(member.name));
        EXPECT_NE(motion, AvatarFigureMotion::Motion::Rest);
        bool moves = false;
        // Ten samples from 0.05 to 0.95 leave out both ends of the clip, where a motion may well
        // stand at rest. One sample with an offset above 0.01 or a turn above one degree is
        // enough.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            const auto p = AvatarFigureMotion::Evaluate(motion, t);
            moves = moves || glm::length(p.offset) > 0.01f || glm::length(p.degrees) > 1.0f;
        }
        EXPECT_TRUE(moves);
    }
}

TEST_F(AvatarCostumeModelsTest, AFlipTurnsTheFigureAboutItsMiddleAndIdleBringsItBack) {
    AvatarCustom& avatar = Dressed("Ninja_Boy");
    Engine::Transform& figure = *avatar.GetTransform().Find("Costume");
    avatar.PlayAnimation(UserDefines::AvatarAnimation::Flip, -1);  // 1.4 s
    testScene->Step(40);
    const glm::quat turned = figure.LocalRotation();
    // The dot product with the identity is the cosine of half the turn, so below 0.95 means more
    // than about 36 degrees. The absolute value is needed as q and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(turned, glm::quat(1, 0, 0, 0))), 0.95f) << "the figure is turned";
    // The middle of the figure rises on the hop but stays above the feet' spot.
    const glm::vec3 middle = figure.LocalPosition() + turned * glm::vec3(0, AvatarFigureMotion::PIVOT_HEIGHT, 0);
    // Turning about the feet would swing the pivot sideways. The local position has to cancel that
    // swing, which leaves x and z at zero.
    EXPECT_NEAR(middle.x, 0.0f, 1e-4f);
    EXPECT_NEAR(middle.z, 0.0f, 1e-4f);
    EXPECT_GT(middle.y, AvatarFigureMotion::PIVOT_HEIGHT);

    avatar.PlayAnimation(UserDefines::AvatarAnimation::Idle, -1);
    testScene->Step(3);
    EXPECT_GT(std::abs(glm::dot(figure.LocalRotation(), glm::quat(1, 0, 0, 0))), 0.999f);
    EXPECT_LT(glm::length(figure.LocalPosition()), 0.05f);
}

// Avatars dancing loop after loop, their completions heard: a frame allocates nothing.
TEST(AvatarMotion, DancingAvatarsAllocateNothingPerFrame) {
    if (!AllocationCounter::Counted()) GTEST_SKIP() << "the sanitizer owns operator new";
    TestSupport::TestScene test;
    AvatarModelTemplates::Register(test->Service<Engine::ResourceStore>());
    int completions = 0;
    const UserDefines::AvatarAnimation dances[] = {UserDefines::AvatarAnimation::SpinJump, UserDefines::AvatarAnimation::Flip,
                                                   UserDefines::AvatarAnimation::KnockedOver, UserDefines::AvatarAnimation::Idle};
    for (int i = 0; i < 4; ++i) {
        auto& avatar = *test->Instantiate(Engine::Resources::LoadTemplate(AssetPaths::AvatarModel::AvatarCustom))->GetComponent<AvatarCustom>();
        avatar.SetCostume(i % 2 ? "Witch_Girl" : "Ninja_Boy");
        avatar.Rebuild(AvatarCustom::AVATAR_CREATOR_LAYER);
        // Subscribed after Rebuild, as the events object comes with the costume that Rebuild
        // makes.
        avatar.AnimatorEvents()->OnAnimationDonePlaying += [&completions] { ++completions; };
        avatar.PlayAnimation(dances[i], 3);
    }
    // The first 60 frames let one-time allocations happen before the count is taken.
    test.Step(60);
    const uint64_t before = AllocationCounter::Count();
    test.Step(240);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // At least five completions from four avatars mean that one of them finished more than once.
    // The warm-up frames count here too.
    EXPECT_GT(completions, 4) << "the clips looped and ended meanwhile";
}

} // namespace

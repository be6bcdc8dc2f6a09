/*
 * Drives AvatarCustom through its public calls and reads the results back from its renderers,
 * materials and animator. SetCostume names the costume and Rebuild makes the model; team, skin
 * tone, hair colour, expression and animations are then applied to the parts of that model. A
 * rebuild replaces the parts, the animator and its events, so pointers and listeners taken earlier
 * belong to the old costume. Most tests walk a table of costumes and teams, with a trace naming
 * the row that failed.
 */
#include "tests/game/avatar/model/AvatarModelFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/image/Texture2D.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/model/AvatarAnimatorEvents.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/database/DataManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace AvatarTesting;
using Engine::LogLevel;

namespace {

class AvatarCustomTest : public AvatarModelFixture {
protected:
    // The entries are null when the costume's model could not be loaded.
    std::vector<Engine::Renderer*> Parts(const AvatarCustom& avatar) {
        return {avatar.SkinRenderer(), avatar.HairRenderer(), avatar.OutfitRenderer(), avatar.FaceRenderer()};
    }
    Engine::Color TeamPrimary(std::string_view team) { return root->DataManager()->GetTeamData(team)->AvatarPrimaryColor.ToColor(); }
};

// The tolerance of 1e-4 absorbs float rounding yet is far below one 8-bit step, 1/255 or about
// 0.0039, so a colour off by a single step still fails. Alpha counts too.
bool Near(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

TEST_F(AvatarCustomTest, EveryCostumeOfTheCatalogueBuildsWithItsPartsOnTheAvatarLayer) {
    AvatarCustom& avatar = MakeAvatar();
    const std::vector<Zorvex::Vimble::AvatarOutfitData> outfits = CostumeManager::Instance().GetAvatarOutfits();
    ASSERT_EQ(outfits.size(), 22u);
    for (const Zorvex::Vimble::AvatarOutfitData& outfit : outfits)
        for (const char* gender : {"Boy", "Girl"}) {
            const std::string costume = outfit.Template + "_" + gender;
            SCOPED_TRACE(costume);
            // A capture per costume ties an error to the costume named in the trace.
            Engine::LogCapture log;
            avatar.SetCostume(costume);
            avatar.Rebuild("AvatarCreator");
            // These come after Rebuild because they act on the parts of the model it has just
            // built.
            avatar.SetTeam("CDR");
            avatar.SetExpression(0);
            avatar.SetSkinTone(Engine::Color::White());
            avatar.SetHairColor(Engine::Color::Black());
            EXPECT_FALSE(log.Contains("Resource not found"));
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            EXPECT_NE(avatar.SkinRenderer(), nullptr);
            EXPECT_NE(avatar.HairRenderer(), nullptr);
            EXPECT_NE(avatar.OutfitRenderer(), nullptr);
            EXPECT_NE(avatar.FaceRenderer(), nullptr);
            ASSERT_NE(avatar.AvatarAnimator(), nullptr);
            ASSERT_NE(avatar.AvatarAnimator()->Controller(), nullptr);
            EXPECT_EQ(avatar.AvatarAnimator()->Controller()->Name(), "AvatarController");
            EXPECT_NE(avatar.AnimatorEvents(), nullptr);
            std::vector<Engine::Renderer*> renderers;
            // Gathers the renderers below the costume, not just the four main parts, so that trims
            // and logos are held to the layer as well.
            avatar.GetTransform().Find("Costume")->GetSceneObject().GetComponentsInChildren(renderers, true);
            for (const Engine::Renderer* renderer : renderers)
                EXPECT_EQ(renderer->GetSceneObject().Layer(), AvatarCustom::AVATAR_CREATOR_LAYER_INDEX) << renderer->GetSceneObject().Name();
            // One avatar wears the 44 costumes in turn; a frame lets the replaced costume go
            // before the next is built.
            testScene->Step();
        }
}

TEST_F(AvatarCustomTest, RebuildingTwiceInOneFrameLeavesOneCostumeAndFindsItsParts) {
    AvatarCustom& avatar = Dressed("Generic_Boy");
    testScene->Step();
    // No frame passes between the two rebuilds, so the costumes they replace have had no chance to
    // be cleaned up.
    avatar.SetCostume("Fan1_Girl");
    avatar.Rebuild("AvatarCreator");
    avatar.SetCostume("Witch_Girl");
    avatar.Rebuild("AvatarCreator");

    int active = 0;
    Engine::Transform* costume = nullptr;
    // A replaced costume may still be a child until the frame is over, so inactive children are
    // left out of the count.
    for (Engine::Transform* child : avatar.GetTransform().Children())
        if (child->GetSceneObject().IsActiveSelf() && child->GetSceneObject().Name() == "Costume") {
            ++active;
            costume = child;
        }
    ASSERT_EQ(active, 1);
    EXPECT_EQ(costume->GetSceneObject().GetComponent<Engine::Animator>(), avatar.AvatarAnimator());
    // The parent shows that each part was taken from the new costume and not from an outgoing one
    // that has the same part names.
    for (const Engine::Renderer* part : Parts(avatar)) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetTransform().Parent(), costume);
    }
    testScene->Step();
    EXPECT_EQ(avatar.GetTransform().ChildCount(), 1);
}

TEST_F(AvatarCustomTest, AMissingModelLeavesAnEmptyAvatarThatIgnoresEveryCall) {
    // Capturing starts before Dressed, because the error is logged while the avatar rebuilds.
    Engine::LogCapture log;
    AvatarCustom& avatar = Dressed("Ninja");  // the initial bare id: "3D/Avatars/Ninja/Ninja"
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3D/Avatars/Ninja/Ninja"));
    EXPECT_EQ(avatar.AvatarAnimator(), nullptr);
    EXPECT_EQ(avatar.AnimatorEvents(), nullptr);
    for (const Engine::Renderer* part : Parts(avatar)) EXPECT_EQ(part, nullptr);
    // With no model there are no parts and no animator, and these calls must do nothing rather
    // than dereference null.
    avatar.SetTeam("AMB");
    avatar.SetSkinTone(Engine::Color::Black());
    avatar.SetHairColor(Engine::Color::Black());
    avatar.SetExpression(7);
    avatar.PlayAnimation(UserDefines::AvatarAnimation::Flip, 3);
    avatar.SetPose(0.5f, 2);
    // The calls above asked for faces 7, 3 and 2, and the index is still 0.
    EXPECT_EQ(avatar.ExpressionIndex(), 0);
    EXPECT_EQ(avatar.GetTransform().ChildCount(), 0);
}

TEST_F(AvatarCustomTest, AtlasOffsetsPutRowZeroAtTheTop) {
    struct Case {
        int32_t idx, grid;
        glm::vec2 offset;
    };
    // With a cell of 0.25, index 5 in a grid of 4 is column 1, row 1: x is 1 * 0.25 and y is 1 - 2
    // * 0.25 = 0.5. The last case has a grid of 0 and must still give column 2 of the top row
    // instead of dividing by zero.
    for (const Case& c : {Case{0, 4, {0, 0.75f}}, Case{5, 4, {0.25f, 0.5f}}, Case{15, 4, {0.75f, 0}}, Case{4, 4, {0, 0.5f}},
                          Case{3, 4, {0.75f, 0.75f}}, Case{2, 0, {0.5f, 0.75f}}}) {
        SCOPED_TRACE(testing::Message() << c.idx << " in " << c.grid);
        const glm::vec2 offset = AvatarCustom::CalculateOffset(c.idx, c.grid, 0.25f);
        EXPECT_FLOAT_EQ(offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(offset.y, c.offset.y);
    }

    AvatarCustom& avatar = Dressed("Generic_Girl");
    avatar.SetExpression(15);
    const Engine::Material& face = MaterialOf(avatar.FaceRenderer());
    // A quarter in each direction shows one cell of the 4 by 4 atlas. Index 15 is the bottom right
    // cell, hence the offset of (0.75, 0).
    EXPECT_EQ(face.GetTextureScale("_FaceTex"), glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(face.GetTextureOffset("_FaceTex"), glm::vec2(0.75f, 0.0f));
    EXPECT_EQ(face.RenderQueue(), AvatarCustom::FACE_RENDER_QUEUE);
    // The face draws that cell of the atlas.
    EXPECT_EQ(face.GetTextureOffset(Engine::Material::MAIN_TEXTURE), glm::vec2(0.75f, 0.0f));
    EXPECT_EQ(face.MainTexture(), face.GetTexture("_FaceTex"));
    EXPECT_NE(face.MainTexture(), nullptr);
}

TEST_F(AvatarCustomTest, ColourOnColourFollowsTheLastMatchingEntryOfTheTeamsList) {
    struct Case {
        const char* costume;
        const char* team;
        bool onColor;
    };
    AvatarCustom& avatar = MakeAvatar();
    // SetCostume without Rebuild is enough here, as the answer depends on the costume's name and
    // the team. For CDR the gender can decide it either way: Fan1 is true for the boy, Fan3 for
    // the girl. A name without a gender gets an answer as well.
    for (const Case& c : {Case{"Fan1_Boy", "CDR", true}, Case{"Fan1_Girl", "CDR", false}, Case{"Fan2_Girl", "CDR", true},
                          Case{"Fan3_Boy", "CDR", false}, Case{"Fan3_Girl", "CDR", true}, Case{"Vampire_Boy", "CDR", true},
                          Case{"Fan2", "CDR", true}, Case{"Fan1", "CDR", false}, Case{"Ninja", "CDR", false},
                          Case{"Fan_Girl", "CDR", true}, Case{"Generic_Boy", "CDR", false}, Case{"Fan2_Boy", "AMB", false}}) {
        SCOPED_TRACE(std::string(c.costume) + " " + c.team);
        avatar.SetCostume(c.costume);
        EXPECT_EQ(avatar.CheckForColorOnColor(c.team), c.onColor);
    }
}

TEST_F(AvatarCustomTest, TheTeamsLogoFollowsTheCostumeAndTheColoursReachEveryPart) {
    struct Case {
        const char* costume;
        const char* team;
        const char* logo;  // none: the costume shows no logo
    };
    // The two Fan3 rows tie in with the colour-on-colour cases: for CDR the boy gives false and
    // takes the large logo, the girl gives true and takes the one from LargeLogosOnColor.
    for (const Case& c : {Case{"Fan3_Boy", "CDR", "Teams/LargeLogos/CDR"}, Case{"Fan3_Girl", "CDR", "Teams/LargeLogosOnColor/CDR"},
                          Case{"Ninja_Girl", "CDR", "Teams/TextLogos/CDR"}, Case{"Generic_Boy", "AMB", "Teams/LargeLogos/AMB"},
                          Case{"Mummy_Boy", "CDR", nullptr}, Case{"Skeleton_Girl", "AMB", nullptr}}) {
        SCOPED_TRACE(std::string(c.costume) + " " + c.team);
        AvatarCustom& avatar = Dressed(c.costume);
        avatar.SetTeam(c.team);
        const Engine::Material& outfit = MaterialOf(avatar.OutfitRenderer());
        if (c.logo) {
            // Compares the texture objects themselves, so this counts on Load returning the same
            // one for the same path.
            EXPECT_EQ(outfit.GetTexture("_LogoTex"), Engine::Resources::Load<Engine::Texture2D>(c.logo));
            EXPECT_EQ(outfit.GetFloat("_UseLogoTexture"), 1.0f);
        } else {
            EXPECT_EQ(outfit.GetTexture("_LogoTex"), nullptr);
            EXPECT_EQ(outfit.GetFloat("_UseLogoTexture"), 0.0f);
        }
        for (const Engine::Renderer* part : Parts(avatar)) {
            if (!part) continue;
            EXPECT_TRUE(Near(MaterialOf(part).GetColor("_TeamColor1"), TeamPrimary(c.team))) << part->GetSceneObject().Name();
        }
    }
}

TEST_F(AvatarCustomTest, AnUnknownTeamWarnsAndLeavesTheColours) {
    AvatarCustom& avatar = Dressed("Generic_Boy");
    avatar.SetTeam("AMB");
    // Starts after the valid team is set, so the warning can only come from XYZ.
    Engine::LogCapture log;
    avatar.SetTeam("XYZ");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Team Logo texture is null."));
    EXPECT_TRUE(Near(MaterialOf(avatar.OutfitRenderer()).GetColor("_TeamColor1"), TeamPrimary("AMB")));
}

TEST_F(AvatarCustomTest, SomeCostumesKeepTheirOwnFaceColourWhateverTheSkinTone) {
    const Engine::Color dark = UserDefines::AvatarSkinColorMappings()[7];
    struct Case {
        const char* costume;
        Engine::Color face;
    };
    // Three costumes with a fixed face colour, then Generic_Boy as the control whose face does
    // take the tone.
    for (const Case& c : {Case{"Skeleton_Boy", Engine::Color::White()}, Case{"Frankenstein_Girl", Engine::Color32(53, 187, 22, 255).ToColor()},
                          Case{"Vampire_Boy", Engine::Color32(222, 222, 222, 255).ToColor()}, Case{"Generic_Boy", dark}}) {
        SCOPED_TRACE(c.costume);
        AvatarCustom& avatar = Dressed(c.costume);
        avatar.SetSkinTone(dark);
        EXPECT_TRUE(Near(MaterialOf(avatar.FaceRenderer()).GetColor("_SkinTone"), c.face));
        for (const Engine::Renderer* part : {avatar.HairRenderer(), avatar.OutfitRenderer(), avatar.SkinRenderer()}) {
            if (!part) continue;
            EXPECT_TRUE(Near(MaterialOf(part).GetColor("_SkinTone"), dark)) << part->GetSceneObject().Name();
        }
        // The avatar still reports the tone it was given; the exception concerns the face material
        // alone.
        EXPECT_TRUE(Near(avatar.SkinTone(), dark));
    }
}

TEST_F(AvatarCustomTest, TheLookReachesWhatThePartsDraw) {
    AvatarCustom& avatar = Dressed("Generic_Boy");
    const Engine::Color skin = UserDefines::AvatarSkinColorMappings()[3];
    const Engine::Color hair = UserDefines::AvatarHairColorMappings()[6];
    avatar.SetTeam("AMB");
    avatar.SetSkinTone(skin);
    avatar.SetHairColor(hair);
    // Reads the main colour, which is what gets drawn. A named input such as _SkinTone could be
    // set correctly with nothing to see on the figure.
    const auto drawn = [](const Engine::Renderer* r) { return MaterialOf(r).GetColor(Engine::Material::MAIN_COLOR); };
    EXPECT_TRUE(Near(drawn(avatar.OutfitRenderer()), TeamPrimary("AMB")));
    EXPECT_TRUE(Near(drawn(avatar.SkinRenderer()), skin));
    EXPECT_TRUE(Near(drawn(avatar.FaceRenderer()), skin));
    EXPECT_TRUE(Near(drawn(avatar.HairRenderer()), hair));
    EXPECT_EQ(MaterialOf(avatar.HairRenderer()).RenderQueue(), AvatarCustom::HAIR_RENDER_QUEUE);
    for (const Engine::Renderer* part : Parts(avatar)) EXPECT_TRUE(Near(MaterialOf(part).GetColor("_HairColor"), hair));
    // The jersey's trim wears the second colour; the logo sits on the chest.
    Engine::Transform* outfit = &avatar.OutfitRenderer()->GetTransform();
    const Engine::Renderer* trim = outfit->Find("Trim1")->GetSceneObject().GetComponent<Engine::Renderer>();
    EXPECT_TRUE(Near(drawn(trim), root->DataManager()->GetTeamData("AMB")->AvatarSecondaryColor.ToColor()));
    const Engine::Renderer* logo = outfit->Find("Logo")->GetSceneObject().GetComponent<Engine::Renderer>();
    EXPECT_TRUE(logo->IsEnabled());
    EXPECT_EQ(MaterialOf(logo).MainTexture(), Engine::Resources::Load<Engine::Texture2D>("Teams/LargeLogos/AMB"));
    // Another avatar keeps its own colours.
    AvatarCustom& other = Dressed("Generic_Boy");
    // Both avatars wear the same costume, so a setter that wrote to a material they share would
    // leak the tone into this one.
    EXPECT_FALSE(Near(drawn(other.SkinRenderer()), skin));
}

TEST_F(AvatarCustomTest, AnimationsSetTheStateAndKeepTheFaceWhenAskedTo) {
    AvatarCustom& avatar = Dressed("Fan2_Boy");
    avatar.SetExpression(5);
    // An expression of -1 leaves the face alone, so the 5 set above survives, while the 9 passed
    // with Cheer below replaces it.
    avatar.PlayAnimation(UserDefines::AvatarAnimation::GreetWave, -1);
    testScene->Step();
    Engine::Animator& animator = *avatar.AvatarAnimator();
    // The number in the state parameter and the name of the state entered are checked as a pair:
    // 27 with GreetWave, 97 with Cheer.
    EXPECT_EQ(animator.GetInteger(AvatarCustom::ANIMATOR_STATE), 27);
    EXPECT_EQ(animator.CurrentStateName(0), "GreetWave");
    EXPECT_EQ(avatar.ExpressionIndex(), 5);

    avatar.PlayAnimation(UserDefines::AvatarAnimation::Cheer, 9);
    testScene->Step();
    EXPECT_EQ(animator.CurrentStateName(0), "Cheer");
    EXPECT_EQ(animator.GetInteger(AvatarCustom::ANIMATOR_STATE), 97);
    EXPECT_EQ(avatar.ExpressionIndex(), 9);
}

TEST_F(AvatarCustomTest, APoseHoldsUntilTheNextAnimation) {
    AvatarCustom& avatar = Dressed("Witch_Girl");
    avatar.PlayAnimation(UserDefines::AvatarAnimation::Idle, -1);
    avatar.SetPose(1.0f, 9);  // Airplane
    // The pose was set at time 1.0 and must still be there after ninety frames, where a running
    // clip would have moved on.
    testScene->Step(90);
    Engine::Animator& animator = *avatar.AvatarAnimator();
    EXPECT_EQ(animator.CurrentStateName(0), "Poses");
    EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(avatar.ExpressionIndex(), 9);

    avatar.PlayAnimation(UserDefines::AvatarAnimation::Idle, -1);
    testScene->Step();
    EXPECT_EQ(animator.CurrentStateName(0), "Idle");
}

TEST_F(AvatarCustomTest, EveryClipEndsWithOneCompletionEventHeardByTheCurrentCostumeOnly) {
    AvatarCustom& first = Dressed("Generic_Boy");
    AvatarCustom& second = Dressed("Lobster_Girl");
    // With one controller for both avatars, checking the first one's clips covers the second's.
    ASSERT_EQ(first.AvatarAnimator()->Controller(), second.AvatarAnimator()->Controller()) << "the clips are shared";
    for (const auto& clip : first.AvatarAnimator()->Controller()->Clips()) {
        // Counted afresh for each clip: with no event a listener would wait for ever, and with two
        // it would hear one playing twice.
        int completions = 0;
        for (const Engine::AnimationEvent& e : clip->Events())
            if (e.functionName == AvatarCustom::ANIMATION_COMPLETE_EVENT) {
                ++completions;
                EXPECT_FLOAT_EQ(e.time, 1.0f) << clip->Name();
            }
        EXPECT_EQ(completions, 1) << clip->Name();
    }

    int heardOld = 0;
    int heardNew = 0;
    // Listeners sit on the events object of the current costume. After Rebuild the old one must
    // stay silent, and code that wants completions has to subscribe again, as is done below.
    first.AnimatorEvents()->OnAnimationDonePlaying += [&] { ++heardOld; };
    first.SetCostume("Fan3_Boy");
    first.Rebuild("AvatarCreator");
    first.AnimatorEvents()->OnAnimationDonePlaying += [&] { ++heardNew; };
    first.PlayAnimation(UserDefines::AvatarAnimation::SingleJump, -1);  // a 1.2 s clip
    testScene->Step(80);
    EXPECT_EQ(heardOld, 0);
    EXPECT_EQ(heardNew, 1);
}

} // namespace

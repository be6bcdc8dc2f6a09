/*
 * Checks which avatar a spawner creates: the player's stored look, a costume given by name, or a
 * random one. The stored texts come from the preferences and have to be written before the
 * spawner's object is activated, because an automatic spawn happens then. Avatars are children of
 * the spawner, and a replaced one stays in the scene until the next step, so the tests count live
 * avatars and step where they need the old one gone.
 */
#include "game/avatar/spawners/AvatarSpawner.h"

#include "game/avatar/CostumeManager.h"
#include "game/avatar/spawners/AvatarLook.h"
#include "game/data/constants/UserDefines.h"
#include "tests/game/avatar/spawners/AvatarSceneFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace AvatarTesting;

namespace {

class AvatarSpawnerTest : public AvatarSceneFixture {
protected:
    // The object is switched off while the component is added and its fields are set, and only
    // then switched on. Otherwise the component could wake with its default settings and not those
    // asked for.
    AvatarSpawner& Spawner(bool autospawn = true, bool randomize = false) {
        Engine::SceneObject& o = Object("Spawner");
        o.SetActive(false);
        auto* spawner = o.AddComponent<AvatarSpawner>();
        spawner->autospawn = autospawn;
        spawner->randomize = randomize;
        o.SetActive(true);
        return *spawner;
    }

    // Colours are compared as 8-bit hex texts, so small differences between floats do not matter.
    // Equal colours in a table collapse into one entry.
    static std::set<std::string> TableHexes(const std::vector<Engine::Color>& table) {
        std::set<std::string> hexes;
        for (const Engine::Color& c : table) hexes.insert(Hex(c));
        return hexes;
    }
};

// The player's avatar wears the stored costume and colours; missing or malformed colour texts give
// the fixed defaults, and an eight-digit text is read with its alpha.
TEST_F(AvatarSpawnerTest, ThePlayersAvatarWearsTheStoredLook) {
    struct Case {
        const char* costume;  // none: missing
        const char* skin;
        const char* hair;
        std::string wantCostume, wantSkin, wantHair;
    };
    // The last two rows hold unusable colours: too few digits, a word, a missing "#" and digits
    // that are not hexadecimal. The costume is still taken from the store in those rows.
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, "Generic_Boy", "FAA27E", "73442A"},
        {"Ninja_Girl", "#112233FF", "#445566ff", "Ninja_Girl", "112233", "445566"},
        {"Lobster_Boy", "#A0B0C0", "#0a0b0c", "Lobster_Boy", "A0B0C0", "0A0B0C"},
        {"Lobster_Boy", "#12", "red", "Lobster_Boy", "FAA27E", "73442A"},
        {"Lobster_Boy", "112233FF", "#GG0000", "Lobster_Boy", "FAA27E", "73442A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costume ? c.costume : "(nothing stored)");
        // A null value deletes the key; otherwise the text of the previous case would still be
        // there.
        const auto store = [this](const char* key, const char* value) {
            if (value)
                Prefs().SetString(key, value);
            else
                Prefs().DeleteKey(key);
        };
        store("Avatar_Costume", c.costume);
        store("Avatar_SkinTone", c.skin);
        store("Avatar_HairColor", c.hair);

        AvatarSpawner& spawner = Spawner();
        AvatarCustom* avatar = spawner.GetAvatarCustom();
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(spawner.CurrentCostume(), c.wantCostume);
        EXPECT_EQ(avatar->Costume(), c.wantCostume);
        // Hex leaves the alpha out, so "#112233FF" is compared as "112233".
        EXPECT_EQ(Hex(avatar->SkinTone()), c.wantSkin);
        EXPECT_EQ(Hex(avatar->HairColor()), c.wantHair);
        EXPECT_EQ(avatar->ExpressionIndex(), 0);
        EXPECT_EQ(&avatar->GetTransform().Parent()->GetSceneObject(), &spawner.GetSceneObject());
        EXPECT_EQ(avatar->GetTransform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(avatar->GetTransform().LocalScale(), glm::vec3(1.0f));
        // The spawner goes before the next case, and the step completes its destruction.
        Scene().Destroy(&spawner.GetSceneObject());
        testScene->Step();
    }
}

TEST_F(AvatarSpawnerTest, WithoutAutospawnNothingIsMadeButTheStoredCostumeIsRemembered) {
    Prefs().SetString("Avatar_Costume", "Ninja_Boy");
    AvatarSpawner& spawner = Spawner(false);
    EXPECT_EQ(spawner.GetAvatarCustom(), nullptr);
    EXPECT_EQ(LiveAvatars(spawner.GetSceneObject()), 0);
    EXPECT_EQ(spawner.CurrentCostume(), "Ninja_Boy");
}

// During the frame of a spawn the old avatar is only marked for destruction; after it one is left.
TEST_F(AvatarSpawnerTest, TwoQuickSpawnsLeaveOneAvatar) {
    AvatarSpawner& spawner = Spawner(false);
    spawner.SpawnAvatar("Ninja_Boy");
    AvatarCustom* first = spawner.GetAvatarCustom();
    spawner.SpawnAvatar("Lobster_Girl", "AMB");
    AvatarCustom* second = spawner.GetAvatarCustom();
    ASSERT_NE(second, nullptr);
    // The old avatar is still in memory before the step, so the two addresses cannot be equal by
    // chance.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Costume(), "Lobster_Girl");
    EXPECT_EQ(spawner.CurrentCostume(), "Lobster_Girl");
    // LiveAvatars skips objects marked for destruction, so it gives 1 already. ChildCount does not
    // look at the mark and is therefore checked only after the step.
    EXPECT_EQ(LiveAvatars(spawner.GetSceneObject()), 1);
    testScene->Step();
    EXPECT_EQ(spawner.GetTransform().ChildCount(), 1);
}

// A random avatar: a catalogue outfit of a drawn gender in table colours; the stored costume is
// left alone; the same seed gives the same avatars.
TEST_F(AvatarSpawnerTest, RandomAvatarsComeFromTheTablesAndReplayWithTheSeed) {
    std::set<std::string> templates;
    for (const auto& outfit : CostumeManager::Instance().GetAvatarOutfits()) templates.insert(outfit.Template);
    const std::set<std::string> skins = TableHexes(UserDefines::AvatarSkinColorMappings());
    const std::set<std::string> hairs = TableHexes(UserDefines::AvatarHairColorMappings());

    // Spawns `count` random avatars on a new spawner and returns each look as one text, such as
    // "Ninja_BoyFAA27E73442A", so that two runs can be compared as lists.
    const auto draw = [&](int count) {
        std::vector<std::string> looks;
        AvatarSpawner& spawner = Spawner(false);
        for (int i = 0; i < count; ++i) {
            spawner.SpawnRandomAvatar();
            const AvatarCustom* avatar = spawner.GetAvatarCustom();
            if (!avatar) {
                // ASSERT cannot be used in a lambda that returns a value, so the failure is added
                // by hand and the looks so far are returned.
                ADD_FAILURE() << "no random avatar";
                return looks;
            }
            const std::string& id = avatar->Costume();
            const size_t cut = id.find('_');
            // "Ninja_Boy" is cut into "Ninja" and "Boy". Without an underscore `cut` is npos and
            // `cut + 1` wraps to 0, so the whole id is compared with the genders and fails.
            EXPECT_TRUE(templates.count(id.substr(0, cut))) << id;
            EXPECT_TRUE(id.substr(cut + 1) == "Boy" || id.substr(cut + 1) == "Girl") << id;
            EXPECT_TRUE(skins.count(Hex(avatar->SkinTone()))) << Hex(avatar->SkinTone());
            EXPECT_TRUE(hairs.count(Hex(avatar->HairColor()))) << Hex(avatar->HairColor());
            looks.push_back(id + Hex(avatar->SkinTone()) + Hex(avatar->HairColor()));
        }
        EXPECT_EQ(spawner.CurrentCostume(), "Generic_Boy") << "a random avatar is not the player's";
        return looks;
    };
    Scene().GetRandom().Reseed(7);
    const std::vector<std::string> first = draw(12);
    // Repeats are allowed among the 12 draws, but at least 7 of them have to be different.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 6u) << "random avatars differ";
    // The generator belongs to the scene, so the replay works only if nothing else draws from it
    // between the reseed and the spawns.
    Scene().GetRandom().Reseed(7);
    EXPECT_EQ(draw(12), first);
}

// A container without an avatar: the old avatar still goes and the spawner reports none.
TEST_F(AvatarSpawnerTest, ABrokenContainerLeavesNoAvatar) {
    AvatarSpawner& spawner = Spawner();
    ASSERT_NE(spawner.GetAvatarCustom(), nullptr);
    // Replaces the container under the same path after the first avatar was made from the good
    // one, so only the next spawn meets the object without an AvatarCustom.
    testScene->RegisterTemplate(std::string(AvatarCustom::TemplatePath),
                                [](Engine::Scene& s) -> Engine::SceneObject& { return s.CreateObject("Empty"); });
    spawner.SpawnAvatar("Ninja_Boy");
    EXPECT_EQ(spawner.GetAvatarCustom(), nullptr);
    EXPECT_EQ(LiveAvatars(spawner.GetSceneObject()), 0);
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, "AvatarSpawner"));
}

} // namespace

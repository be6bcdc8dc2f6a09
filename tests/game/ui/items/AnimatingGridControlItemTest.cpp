/*
 * Checks how a grid tile pops in its texts and buttons, and its completed state and reward.
 * MakeTile builds a tile from lists of heights, and the item then gathers the elements, orders
 * them from the highest down, shrinks them to zero and tweens them back, texts before buttons. The
 * tests advance the scene in fixed steps of a sixtieth of a second, so their step counts translate
 * directly into animation times.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/items/AnimatingGridControlItem.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zorvex::Project::UI;
using Controls::AnimatingGridControlItem;

namespace {

// A tile whose texts and buttons stand at the given heights (local y under the tile), in that
// order among its children.
struct Tile {
    // Plain pointers to objects in the scene given to MakeTile; use them only while that scene
    // lives.
    Engine::SceneObject* root = nullptr;
    AnimatingGridControlItem* item = nullptr;
    std::vector<Engine::Text*> texts;
    std::vector<Engine::Button*> buttons;
};

Tile MakeTile(Engine::Scene& scene, const std::vector<float>& textHeights, const std::vector<float>& buttonHeights) {
    Tile tile;
    tile.root = &Build::Panel(scene, "Tile", nullptr, Build::Placement::Centred({0, 0}, {400, 600}));
    // The tile stays inactive until its children and the item component are in place, so that it
    // is switched on complete.
    tile.root->SetActive(false);
    for (size_t i = 0; i < textHeights.size(); ++i)
        tile.texts.push_back(&Build::Label(scene, "Text" + std::to_string(i), &tile.root->GetTransform(),
                                           Build::Placement::Centred({0, textHeights[i]}, {300, 40}), "t"));
    for (size_t i = 0; i < buttonHeights.size(); ++i)
        tile.buttons.push_back(&Build::ButtonPanel(scene, "Button" + std::to_string(i), &tile.root->GetTransform(),
                                                   Build::Placement::Centred({0, buttonHeights[i]}, {300, 80}), ""));
    tile.item = tile.root->AddComponent<AnimatingGridControlItem>();
    tile.root->SetActive(true);
    return tile;
}

// Turns the item's list into object names, so a failed order check prints readable text instead of
// pointers.
std::vector<std::string> Names(const std::vector<Engine::Ref<Engine::Text>>& texts) {
    std::vector<std::string> names;
    for (const auto& text : texts) names.push_back(text->GetSceneObject().Name());
    return names;
}

TEST(AnimatingGridControlItemTest, TextsPopInHighestFirstThenTheButtonsToTheirOwnScale) {
    TestSupport::TestScene test;
    Tile tile = MakeTile(test.GetScene(), {-100, 200, 50, 200}, {-250, -200});
    // Set after the tile is activated and before the first step, so the item has to pick up its
    // target scale no earlier than this. A pop that ended at a fixed 1 would fail below.
    tile.texts[2]->GetTransform().SetLocalScale(glm::vec3(2.0f));
    test.Step();

    EXPECT_EQ(Names(tile.item->TextObjects()), (std::vector<std::string>{"Text1", "Text3", "Text2", "Text0"}))
        << "highest first; the two at one height in their order in the tile";
    ASSERT_EQ(tile.item->ButtonObjects().size(), 2u);
    // Heights are negative here, so -200 is above -250 and the second button built comes first.
    EXPECT_EQ(tile.item->ButtonObjects()[0].Get(), tile.buttons[1]);
    for (Engine::Text* text : tile.texts) EXPECT_EQ(text->GetTransform().LocalScale(), glm::vec3(0.0f));

    // Texts end at 0.5 + 4 x 0.015 + 0.15 = 0.71 s, the buttons start at 1.21 s.
    test.Step(66);  // 1.1 s
    for (Engine::Text* text : tile.texts) EXPECT_FALSE(Engine::Tween::IsTweening(text->GetSceneObject()));
    EXPECT_EQ(tile.texts[2]->GetTransform().LocalScale(), glm::vec3(2.0f)) << "back to its own scale";
    EXPECT_EQ(tile.texts[0]->GetTransform().LocalScale(), glm::vec3(1.0f));
    for (Engine::Button* button : tile.buttons) EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(0.0f));

    test.Step(45);  // 1.85 s: the second button ended at 1.36 + 0.25 s
    for (Engine::Button* button : tile.buttons) EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST(AnimatingGridControlItemTest, AnimationEndTimesFollowTheCounts) {
    struct Case {
        int texts, buttons;
        float textsEnd, buttonsEnd;
    };
    for (const Case& c : {Case{0, 0, 0.65f, 0.75f}, Case{4, 2, 0.71f, 1.05f}, Case{10, 3, 0.8f, 1.2f}}) {
        TestSupport::TestScene test;
        // The parentheses matter: they ask for that many equal heights, while braces would mean a
        // list of values.
        Tile tile = MakeTile(test.GetScene(), std::vector<float>(c.texts, 0.0f), std::vector<float>(c.buttons, -300.0f));
        test.Step();
        EXPECT_FLOAT_EQ(tile.item->AnimateText(0.5f), c.textsEnd) << c.texts << " texts";
        EXPECT_FLOAT_EQ(tile.item->AnimateButtons(0.5f), c.buttonsEnd) << c.buttons << " buttons";
        if (c.texts == 0 && c.buttons == 0) {
            EXPECT_FALSE(Engine::Tween::IsTweening(*tile.root));
        }
    }
}

TEST(AnimatingGridControlItemTest, ManyElementsAtOneHeightKeepTheirOrder) {
    // A comparator that is not a strict weak order leaves equal heights in any order (or worse);
    // the tile's must keep them as they stand in the tile.
    TestSupport::TestScene test;
    std::vector<float> heights;
    // Fourteen texts stand at 100 and 26 at 0, interleaved. Forty is more than common std::sort
    // implementations handle by insertion sort alone, which could keep ties in order by luck.
    for (int i = 0; i < 40; ++i) heights.push_back(i % 3 == 0 ? 100.0f : 0.0f);
    Tile tile = MakeTile(test.GetScene(), heights, {});
    test.Step();
    std::vector<std::string> expected;
    // The first pass collects the high texts (Text0, Text3, up to Text39), the second the low ones
    // (Text1, Text2, Text4 and so on), each in building order.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 40; ++i)
            if ((i % 3 == 0) == (pass == 0)) expected.push_back("Text" + std::to_string(i));
    EXPECT_EQ(Names(tile.item->TextObjects()), expected);
}

TEST(AnimatingGridControlItemTest, MarkCompletedSwapsTheTabsAndTheRewardIsOnlyANumber) {
    TestSupport::TestScene test;
    Tile tile = MakeTile(test.GetScene(), {}, {});
    Engine::SceneObject& active = Build::Panel(test.GetScene(), "Active", &tile.root->GetTransform(), {});
    Engine::SceneObject& complete = Build::Panel(test.GetScene(), "Complete", &tile.root->GetTransform(), {});
    Engine::Text& value = Build::Label(test.GetScene(), "Value", &tile.root->GetTransform(), {}, "?");
    tile.item->SetTabs(&active, &complete);
    tile.item->SetValueText(&value);
    EXPECT_EQ(tile.item->Reward(), 50);
    tile.item->SetReward(60);
    EXPECT_EQ(tile.item->Reward(), 60);
    // Setting the reward changes the number alone; the attached label keeps its text.
    EXPECT_EQ(value.GetText(), "?");
    // Going there, back and there again shows that the swap works in both directions and can be
    // repeated.
    for (const bool completed : {true, false, true}) {
        tile.item->MarkCompleted(completed);
        EXPECT_EQ(complete.IsActiveSelf(), completed);
        EXPECT_EQ(active.IsActiveSelf(), !completed);
    }
}

} // namespace

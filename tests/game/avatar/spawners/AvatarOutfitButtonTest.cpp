/*
 * Checks how an outfit button shows its outfit and reports taps, on a button put together by hand
 * from panels, images and a label. The constructor hands those parts to the component before any
 * test calls Initialize, and the tests then read the same parts to see what changed. Clicks are
 * raised through the engine button, the way a tap would arrive.
 */
#include "game/avatar/spawners/AvatarOutfitButton.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Zorvex::Project;
namespace Build = Zorvex::Project::UI::Build;

namespace {

class AvatarOutfitButtonTest : public ::testing::Test {
protected:
    AvatarOutfitButtonTest() {
        Engine::Scene& s = scene.GetScene();
        Engine::SceneObject& root = Build::Panel(s, "OutfitButton", nullptr, Build::Placement::Centred({0, 0}, {200, 200}));
        parts.outfitButton = root.AddComponent<Engine::Button>();
        parts.icon = &Build::ImagePanel(s, "Icon", &root.GetTransform(), Build::Placement::Fill(), Engine::Color::White());
        parts.selection = &Build::ImagePanel(s, "Selection", &root.GetTransform(), Build::Placement::Fill(), Engine::Color::White());
        parts.lockedObject = &Build::Panel(s, "Locked", &root.GetTransform(), Build::Placement::Fill());
        // The price label is a child of the lock object, so it appears and disappears with it.
        parts.amount = &Build::Label(s, "Amount", &parts.lockedObject->GetTransform(), Build::Placement::Fill(), "");
        button = root.AddComponent<AvatarOutfitButton>();
        button->SetParts(parts);
        outfit = std::make_shared<Outfit>();
        outfit->cost = 250;
        outfit->outfitIcon = Engine::Sprite::CreateWhole(std::make_shared<Engine::Texture2D>(4, 4));
    }
    bool Locked() const { return parts.lockedObject->IsActiveSelf(); }

    TestSupport::TestScene scene;
    AvatarOutfitButton::Parts parts;
    AvatarOutfitButton* button = nullptr;
    std::shared_ptr<Outfit> outfit;
};

// Locked: the price shows and the icon is grey; owned: no lock. Selecting lifts the lock and the tint.
TEST_F(AvatarOutfitButtonTest, LockPriceAndSelectionFollowTheOutfit) {
    // The second argument says whether the outfit is owned; false brings up the lock and the cost
    // of 250.
    button->Initialize(outfit, false);
    EXPECT_EQ(parts.icon->GetSprite(), outfit->outfitIcon);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(parts.amount->GetText(), "250");
    EXPECT_LT(parts.icon->GetColor().r, 1.0f);

    button->UpdateSelectedVisual(true);
    EXPECT_TRUE(button->Selected());
    EXPECT_TRUE(parts.selection->GetSceneObject().IsActiveSelf());
    // The outfit is still not owned here: selection alone takes the lock and the grey away.
    EXPECT_FALSE(Locked());
    EXPECT_EQ(parts.icon->GetColor(), Engine::Color::White());
    button->SetSelected(false);
    EXPECT_FALSE(parts.selection->GetSceneObject().IsActiveSelf());

    auto owned = std::make_shared<Outfit>();
    // The same button is used for another outfit, so nothing of the locked one may remain.
    button->Initialize(owned, true);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(button->CurrentOutfit(), owned);
}

// A tap reports the outfit and the button, once however often it was initialised.
TEST_F(AvatarOutfitButtonTest, ATapReportsTheOutfitOnce) {
    std::vector<std::shared_ptr<Outfit>> taps;
    button->OnOutfitButtonClicked += [&](const std::shared_ptr<Outfit>& o, AvatarOutfitButton& b) {
        EXPECT_EQ(&b, button);
        taps.push_back(o);
    };
    button->Initialize(outfit, false);
    // Initialising again must not add a second click handler, or one tap would be reported twice.
    // The second call also changes the outfit to owned, which makes no difference to the report.
    button->Initialize(outfit, true);
    parts.outfitButton->OnClick().Invoke();
    EXPECT_EQ(taps, std::vector<std::shared_ptr<Outfit>>{outfit});
}

} // namespace

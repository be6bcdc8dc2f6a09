/*
 * Boots the game, makes one costume thumbnail from its template and drives it directly through its
 * own methods and button events. The tests read the results from the thumbnail's parts: which
 * objects are active, where they stand, their colours and the particles. Visual changes are
 * animated, so a test sets a state, steps the scene long enough for the motion to end, and only
 * then compares positions and sizes. Costs, owned state and the puff all start from the one outfit
 * the fixture fills in, which costs 500.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/data/database/DataManager.h"
#include "game/data/constants/AssetPaths.h"
#include "tests/game/shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

using namespace ShellTesting;
using Zorvex::Project::AvatarSelectorSingle;
using Zorvex::Vimble::AvatarOutfitData;

namespace {

// One real thumbnail, made from its template in the booted game.
class AvatarSelectorSingleTest : public ShellFixture {
protected:
    // Templates are registered before the game is built, and the thumbnail is made only once the
    // home screen has settled. The ASSERTs guard each pointer before it is used: a fatal failure
    // here makes gtest skip the test body, so the tests can use the thumbnail and its parts
    // without checking again.
    void SetUp() override {
        RegisterTemplates();
        SetFirstRunFlags(true, true);
        Build();
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the home screen"));
        Engine::SceneObject* copy = Scene().Instantiate(root->GetAsset<Engine::Template>(AssetPaths::UI::AvatarPages::CostumeButton));
        ASSERT_NE(copy, nullptr);
        thumbnail = copy->GetComponent<AvatarSelectorSingle>();
        ASSERT_NE(thumbnail, nullptr);
        parts = thumbnail->TemplateParts();
        outfit.ID = 10;
        outfit.Template = "Ninja";
        outfit.Cost = 500;
    }

    // Two overloads, because some parts are held as components and others as scene objects; both
    // read the height relative to the parent, which is what the position constants are compared
    // with.
    float LocalY(const Engine::Component* element) const { return element->GetTransform().LocalPosition().y; }
    float LocalY(const Engine::SceneObject* element) const { return element->GetTransform().LocalPosition().y; }
    // Forty frames are enough for the raise, lower and resize motions to finish; comparing earlier
    // would catch a value in between.
    void Settle() { testScene->Step(40); }

    AvatarSelectorSingle* thumbnail = nullptr;
    AvatarSelectorSingle::Parts parts;
    AvatarOutfitData outfit;
};

TEST_F(AvatarSelectorSingleTest, OwnedAndLockedOutfitsLookApart) {
    // Not owned, so the lock and the price show. The costume name is the outfit's template and the
    // gender joined by an underscore: "Ninja" and Girl give "Ninja_Girl".
    thumbnail->SetupButton(outfit, UserDefines::Gender::Girl, false);
    Settle();
    EXPECT_EQ(thumbnail->Costume(), "Ninja_Girl");
    EXPECT_EQ(thumbnail->CostumeID(), 10);
    EXPECT_TRUE(parts.lockedState->IsActiveSelf());
    EXPECT_TRUE(parts.lockIcon->IsActiveSelf());
    EXPECT_FALSE(parts.ownedState->IsActiveSelf());
    EXPECT_EQ(parts.costText->GetText(), "500");
    // Kept as a reference, so the same transform is read again after the purchase, when its size
    // must have grown from 400 to 550.
    auto& preview = static_cast<Engine::RectTransform&>(parts.costumePreview->GetTransform());
    EXPECT_EQ(preview.SizeDelta(), glm::vec2(400, 400));
    EXPECT_FLOAT_EQ(LocalY(parts.costumePreview), AvatarSelectorSingle::LOCKED_COSTUME_DOWN_POSITION);

    // The purchase changes the thumbnail in place, with no second SetupButton call, and it stays
    // lowered, now at the owned height.
    thumbnail->SetPurchased();
    Settle();
    EXPECT_TRUE(thumbnail->Owned());
    EXPECT_FALSE(parts.lockedState->IsActiveSelf());
    EXPECT_FALSE(parts.lockIcon->IsActiveSelf());
    EXPECT_TRUE(parts.ownedState->IsActiveSelf());
    EXPECT_EQ(preview.SizeDelta(), glm::vec2(550, 550));
    EXPECT_FLOAT_EQ(LocalY(parts.costumePreview), AvatarSelectorSingle::OWNED_COSTUME_DOWN_POSITION);

    // There are only girl and boy names here: Generic falls back to the boy's costume. The name is
    // set at once, so no settling is needed.
    for (UserDefines::Gender gender : {UserDefines::Gender::Boy, UserDefines::Gender::Generic}) {
        thumbnail->SetupButton(outfit, gender, true);
        EXPECT_EQ(thumbnail->Costume(), "Ninja_Boy");
    }
}

TEST_F(AvatarSelectorSingleTest, ThePriceShowsWhetherThePlayerCanAffordIt) {
    thumbnail->SetupButton(outfit, UserDefines::Gender::Boy, false);
    struct Case {
        int32_t coins;
        bool affordable;
    };
    // The cost is 500, so 499 and 500 sit on either side of the limit: having exactly the price is
    // enough. The same thumbnail goes through all the cases, so the active colour and icon must
    // replace the inactive ones.
    for (const Case c : {Case{0, false}, Case{499, false}, Case{500, true}, Case{2000, true}}) {
        SCOPED_TRACE(c.coins);
        thumbnail->UpdateBuyButton(c.coins);
        EXPECT_EQ(parts.costText->GetColor(),
                  c.affordable ? AvatarSelectorSingle::COST_TEXT_COLOR_ACTIVE : AvatarSelectorSingle::COST_TEXT_COLOR_INACTIVE);
        EXPECT_EQ(parts.costImageActive->GetSceneObject().IsActiveSelf(), c.affordable);
        EXPECT_EQ(parts.costImageInactive->GetSceneObject().IsActiveSelf(), !c.affordable);
    }
}

TEST_F(AvatarSelectorSingleTest, ALockedThumbnailCanBeBoughtOnlyWhileRaised) {
    thumbnail->SetupButton(outfit, UserDefines::Gender::Boy, false);
    int purchases = 0;
    int taps = 0;
    // Comparing addresses adds 1 only when the thumbnail passes itself to the listener; a call
    // with another object would leave the count at 0.
    thumbnail->OnCostumePurchaseCallback += [&](AvatarSelectorSingle& s) { purchases += &s == thumbnail; };
    thumbnail->OnCostumeButtonCallback += [&](AvatarSelectorSingle& s) { taps += &s == thumbnail; };
    EXPECT_FALSE(parts.buyButton->IsInteractable());

    // Invoke raises the button's event directly, without going through screen input.
    parts.selectButton->OnClick().Invoke();
    EXPECT_EQ(taps, 1);
    // The tap listener above only counts, so the test raises the thumbnail itself: first the flag,
    // then the visuals.
    thumbnail->selected = true;
    thumbnail->CostumeSelectedVisuals();
    Settle();
    // Raising is what makes the buy button usable; it was off when the thumbnail was set up.
    EXPECT_TRUE(parts.buyButton->IsInteractable());
    EXPECT_FLOAT_EQ(LocalY(parts.costumePreview), AvatarSelectorSingle::LOCKED_COSTUME_UP_POSITION);
    EXPECT_FLOAT_EQ(LocalY(parts.background), AvatarSelectorSingle::BG_UP_POSITION);
    EXPECT_FLOAT_EQ(LocalY(parts.lockIcon), AvatarSelectorSingle::ICON_UP_POSITION);
    EXPECT_FLOAT_EQ(LocalY(parts.costText), AvatarSelectorSingle::COST_TEXT_UP_Y);
    EXPECT_EQ(parts.costumePreview->GetTransform().LocalScale(), AvatarSelectorSingle::COSTUME_UP_SCALE);
    parts.buyButton->OnClick().Invoke();
    EXPECT_EQ(purchases, 1);

    // The highlight is switched on first so that its disappearance shows DeselectCostume clearing
    // it, along with the selected flag and the buy button.
    thumbnail->ShowHighlighted(true);
    thumbnail->DeselectCostume();
    Settle();
    EXPECT_FALSE(thumbnail->selected);
    EXPECT_FALSE(parts.buyButton->IsInteractable());
    EXPECT_FALSE(parts.highlightObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(LocalY(parts.costumePreview), AvatarSelectorSingle::LOCKED_COSTUME_DOWN_POSITION);
    EXPECT_FLOAT_EQ(LocalY(parts.background), AvatarSelectorSingle::BG_DOWN_POSITION);
    EXPECT_FLOAT_EQ(LocalY(parts.costText), AvatarSelectorSingle::COST_TEXT_DOWN_Y);
    EXPECT_EQ(parts.costumePreview->GetTransform().LocalScale(), AvatarSelectorSingle::COSTUME_DOWN_SCALE);
}

TEST_F(AvatarSelectorSingleTest, ABoughtOutfitPuffsInTheTeamsColourForTwoSeconds) {
    // The team is chosen before its colour is read, since the puff must start in the background
    // colour of the selected team.
    root->DataManager()->SetSelectedTeam("KES");
    const Engine::Color team = root->DataManager()->GetSelectedTeam()->BackgroundColor.ToColor();
    thumbnail->SetupButton(outfit, UserDefines::Gender::Boy, false);
    thumbnail->SetPurchased();
    // No sprite has been set yet, so this call must do nothing.
    thumbnail->SetupPuff();
    EXPECT_FALSE(parts.cloudParticles->IsPlaying()) << "no puff over a picture not shown yet";
    thumbnail->SetSprite(Engine::Sprite::CreateWhole(std::make_shared<Engine::Texture2D>(8, 8)));
    // The search has to include inactive objects, as the stage is switched off until a puff needs
    // it.
    auto* stage = parts.costumePreview->GetSceneObject().GetComponentInChildren<Engine::ObjectRenderer3D>(true);
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->GetSceneObject().IsActiveSelf()) << "no 3D stage between purchases";
    // Remembered before any puff, to check that the particles are handed back to this parent
    // afterwards.
    Engine::Transform* home = parts.cloudParticles->GetTransform().Parent();

    // The second round shows that the first left nothing behind that would stop the stage or the
    // particles from starting again.
    for (int purchase = 0; purchase < 2; ++purchase) {
        SCOPED_TRACE(purchase);
        thumbnail->SetupPuff();
        ASSERT_NE(stage->Target(), nullptr);
        EXPECT_TRUE(stage->RenderConstantly());
        EXPECT_TRUE(parts.cloudParticles->IsPlaying());
        EXPECT_EQ(parts.cloudParticles->startColor, team);
        // The puff is placed relative to the stage's target in world space; the small tolerance
        // allows for float rounding.
        const glm::vec3 expected = stage->Target()->GetTransform().Position() + AvatarSelectorSingle::PUFF_OFFSET;
        EXPECT_LT(glm::distance(parts.cloudParticles->GetTransform().Position(), expected), 1e-3f);
        // The particles must be on the layer that the stage renders, not the one they have between
        // puffs.
        EXPECT_EQ(parts.cloudParticles->GetSceneObject().Layer(), stage->RenderLayer());

        // At 60 frames a second, 100 frames are about 1.67 s and the 30 after them make about 2.17
        // s, so the two checks lie on either side of the two-second end.
        testScene->Step(100);
        EXPECT_TRUE(stage->GetSceneObject().IsActiveSelf()) << "still puffing under 2 s";
        testScene->Step(30);
        EXPECT_FALSE(parts.cloudParticles->GetSceneObject().IsActiveSelf());
        EXPECT_FALSE(stage->RenderConstantly());
        EXPECT_FALSE(stage->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(parts.cloudParticles->GetTransform().Parent(), home);
    }
}

TEST_F(AvatarSelectorSingleTest, TheLoadingSpinnerTurnsUntilThePictureArrives) {
    // No picture has been set on this thumbnail, so it is still in its loading state.
    const glm::quat before = parts.loadingIcon->GetTransform().LocalRotation();
    testScene->Step(10);
    EXPECT_NE(parts.loadingIcon->GetTransform().LocalRotation(), before);
    EXPECT_TRUE(parts.unloadedObject->IsActiveSelf());
    EXPECT_FALSE(parts.loadedObject->IsActiveSelf());

    // Hidden and shown again (its strip scrolled away and back), it still turns.
    thumbnail->GetSceneObject().SetActive(false);
    // One frame passes while hidden, so the thumbnail really goes through a hidden frame before it
    // returns.
    testScene->Step();
    thumbnail->GetSceneObject().SetActive(true);
    // Read again after the thumbnail is shown, so that only turning from here on can satisfy the
    // last check.
    const glm::quat again = parts.loadingIcon->GetTransform().LocalRotation();
    testScene->Step(10);
    EXPECT_NE(parts.loadingIcon->GetTransform().LocalRotation(), again);
}

} // namespace

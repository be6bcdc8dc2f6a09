/*
 * Plays the loot box purchase from a shop's buy button to the closed overlay and checks coins,
 * owned outfits, saves, the outfit handed on and the timed screen event. BootWith has to run
 * first: it registers a small shop screen, stores the owned outfits, boots with the given balance
 * and wires the buy button to OnBuy. OpenBox then taps that button and waits for input, leaving
 * the overlay in the shared lootBox pointer. Listeners collect equipped outfits and count popped
 * overlays, so the tests can tell once from twice. The cases differ mainly in how the overlay
 * ends: bought, refused, closed by hand or cleared from its stack.
 */
#include "tests/game/ui/coins/CoinsFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/IViewStack.h"
#include "game/avatar/CostumeManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/coins/InsufficientCoinsOverlay.h"
#include "game/ui/coins/LootBoxOverlay.h"
#include "game/ui/coins/LootboxAnimationController.h"
#include "game/ui/templates/UiBuild.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace CoinsTesting;
using Zorvex::Project::UI::InsufficientCoinsOverlay;
using Zorvex::Project::UI::LootBoxOverlay;
using Zorvex::Vimble::AvatarOutfitData;
using Kind = RecordingEventAnalyticsClient::Kind;

namespace {

// The same string registers the template, loads it and is what TopPath reports while the shop is
// on top.
constexpr std::string_view ShopPath = "Tests/ShopStandIn";
constexpr std::string_view ScreenEvent = "Screen_Lootbox_Confirmation";
// Every outfit that costs coins.
constexpr const char* AllPricedOutfits = "4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21";

// What the my-room screen does with the loot box: a buy button that opens the box when the balance
// holds its price and flashes the counter and the button otherwise, and a coin counter.
class LootBoxTest : public CoinsFixture {
protected:
    // The owned outfits are IDs joined by colons, with an empty string for none. They are stored
    // before BootToHome so that they are in place when the game starts. A failed ASSERT in here
    // returns from this helper only, not from the test that called it.
    void BootWith(int32_t balance, const char* owned = "") {
        testScene->RegisterTemplate(std::string(ShopPath), [this](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& screen = UI::Build::ViewRoot(s, "ShopStandIn");
            screen.AddComponent<ShellTesting::TestScreen>()->journal = &journal;
            UI::Build::ButtonPanel(s, "BuyLootBox", &screen.GetTransform(), UI::Build::Placement::Centred({600, -500}, {400, 150}), "BOX");
            Engine::Image& face = UI::Build::ImagePanel(s, "ShopCounter", &screen.GetTransform(),
                                                       UI::Build::Placement::At({0.5f, 1.0f}, {0, -100}, {360, 110}),
                                                       UI::Build::Palette::Panel);
            // The control writes the balance into the "Amount" label, which is where
            // TextOf("ShopCounter", "Amount") reads it back.
            face.GetSceneObject().AddComponent<CurrencyControl>()->SetAmountText(
                &UI::Build::Label(s, "Amount", &face.GetTransform(), UI::Build::Placement::Fill(), ""));
            return screen;
        });
        Prefs().SetString("OwnedAvatarOutfits", owned);
        BootToHome(balance);
        Stack("Screens")->Push(root->GetAsset<Engine::Template>(ShopPath));
        // Waiting for the button as well as the screen matters, because the next line uses the
        // result of Find without a null check.
        ASSERT_TRUE(testScene->RunUntil([&] { return TopPath("Screens") == ShopPath && ui.Find("BuyLootBox"); }, 60, "the shop"));
        ui.Find("BuyLootBox")->GetComponent<Engine::Button>()->OnClick().AddListener([this] { OnBuy(); });
        // Counts each pop on the stack, so an overlay that tried to close twice could show up as
        // more than one.
        Stack("Overlays")->ViewPopped() += [this](Zorvex::Tandrel::IViewStack&) { ++overlaysPopped; };
    }

    // A balance of exactly 100 opens the box and 99 does not. On the flash path lootBox stays
    // null, which tests use to tell the two outcomes apart.
    void OnBuy() {
        Zorvex::Tandrel::IViewStack* overlays = Stack("Overlays");
        if (Balance() >= 100) {
            lootBox = overlays->Push<LootBoxOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::LootBoxOverlay));
            ASSERT_NE(lootBox, nullptr);
            // Each raise adds an entry, so the size of the list shows whether an outfit was handed
            // on more than once.
            lootBox->OnEquipCostume += [this](const AvatarOutfitData& outfit) { equipped.push_back(outfit.ID); };
        } else {
            auto* flash = overlays->Push<InsufficientCoinsOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::InsufficientCoinsOverlay));
            ASSERT_NE(flash, nullptr);
            flash->SetReferences(ui.Find("ShopCounter"), ui.Find("BuyLootBox"), "Ninja");
        }
    }

    // Taps the shop's buy button and, when the box opens, waits until it takes input.
    void OpenBox() {
        // Needs a balance of at least 100, since otherwise OnBuy pushes the flash and lootBox is
        // still null. The wait is there because a tap made before the overlay takes input would
        // not count as a real purchase.
        ASSERT_TRUE(ui.Tap("BuyLootBox"));
        ASSERT_NE(lootBox, nullptr);
        ASSERT_TRUE(testScene->RunUntil([&] { return lootBox->InputEnabled(); }, 120, "the box to take input"));
    }

    bool RunUntilOverlaysEmpty() {
        return testScene->RunUntil([&] { return TopPath("Overlays").empty(); }, 300, "the overlay to close");
    }

    // Returns copies in the order the calls were recorded, keeping only those with this kind and
    // the loot box's event name.
    std::vector<RecordingEventAnalyticsClient::Call> ScreenEvents(Kind kind) const {
        std::vector<RecordingEventAnalyticsClient::Call> calls;
        for (const auto& call : eventClient->Calls())
            if (call.kind == kind && call.name == ScreenEvent) calls.push_back(call);
        return calls;
    }

    // The text of an active element; empty when there is none.
    std::string TextOf(const std::string& element, const std::string& child) const {
        // Each lookup tolerates a missing object, so this can be called on every frame of a wait,
        // even while the element is hidden or gone.
        const Engine::SceneObject* object = ui.Find(element);
        const Engine::Transform* found = object ? object->GetTransform().Find(child) : nullptr;
        const Engine::Text* text = found ? found->GetSceneObject().GetComponent<Engine::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }

    // This initializer dereferences testScene while the fixture is being constructed, so the base
    // class must have created the scene by the end of its own constructor. Creating it in SetUp
    // would be too late.
    TestSupport::UiDriver ui{*testScene};
    LootBoxOverlay* lootBox = nullptr;
    std::vector<int32_t> equipped;
    int overlaysPopped = 0;
};

// The whole purchase with numbers: 150 coins less the price of 100 leaves 50, and the owned list
// "10" becomes "10:" followed by the ID that was won.
TEST_F(LootBoxTest, BuyingWithEnoughCoinsChargesGrantsSavesOnceAndHandsTheOutfitOnOnce) {
    BootWith(150, "10");
    CurrencyControl& counter = *ui.Find("ShopCounter")->GetComponent<CurrencyControl>();
    OpenBox();
    EXPECT_EQ(TextOf("PurchasePrice", "Price"), "100");
    ASSERT_NE(lootBox->ActiveLootboxRender(), nullptr) << "the box is made with the overlay";
    // Taken after the box is open, so saves made while booting or opening are not counted against
    // the purchase.
    const int savesBefore = Prefs().SaveCount();

    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    ASSERT_EQ(Balance(), 50);
    ASSERT_TRUE(lootBox->Outfit().has_value());
    // Copied while the overlay still exists, because the checks after it has closed need the
    // outfit's ID.
    const AvatarOutfitData won = *lootBox->Outfit();
    EXPECT_GT(won.Cost, 0);
    EXPECT_NE(won.ID, 10) << "an outfit not owned yet";
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), "10:" + std::to_string(won.ID));
    EXPECT_EQ(Prefs().SaveCount(), savesBefore + 1) << "the price and the outfit are saved together, at once";
    EXPECT_EQ(ui.Find("PurchasePrice"), nullptr) << "the price tag goes";
    EXPECT_EQ(ui.Find("CloseButton"), nullptr) << "no way out but the box opening";

    // Called directly because the price tag is already hidden and there is nothing left to tap.
    lootBox->ConfirmClick();  // a second tap while the box opens
    EXPECT_EQ(Balance(), 50);

    // Collects the counter's text once per check. A straight jump from 150 to 50 would give only
    // those two texts, so more than three different ones means that values in between were shown.
    std::vector<std::string> counted;
    ASSERT_TRUE(testScene->RunUntil([&] {
        counted.push_back(TextOf("ShopCounter", "Amount"));
        return TopPath("Overlays").empty();
    }, 300, "the box to open and the overlay to close"));
    // Half a second more lets the counter settle on its final value and gives a late second
    // callback the chance to be noticed.
    testScene->Step(30);
    EXPECT_EQ(TextOf("ShopCounter", "Amount"), "50");
    EXPECT_GT(std::set<std::string>(counted.begin(), counted.end()).size(), 3u) << "the counter counted the price down";
    EXPECT_EQ(counter.TargetAmount(), 50);
    EXPECT_EQ(equipped, std::vector<int32_t>{won.ID});
    EXPECT_EQ(overlaysPopped, 1);
    EXPECT_EQ(ui.Find("LootBox"), nullptr) << "the box goes with the overlay";
    ASSERT_EQ(ScreenEvents(Kind::StartTimedEvent).size(), 1u);
    const auto ends = ScreenEvents(Kind::EndTimedEvent);
    ASSERT_EQ(ends.size(), 1u);
    // A purchase ends the event with "false". The refused, closed and cleared endings tested below
    // all give "true".
    EXPECT_EQ(ends[0].parameters.at("cancel"), "false");
    EXPECT_EQ(TopPath("Screens"), ShopPath);
}

// With 60 coins against a price of 100, OnBuy takes its other branch and no box is made.
TEST_F(LootBoxTest, BuyingWithTooFewCoinsFlashesTheCounterAndTheButtonAndChangesNothing) {
    BootWith(60);
    Engine::SceneObject& counter = *ui.Find("ShopCounter");
    Engine::SceneObject& button = *ui.Find("BuyLootBox");
    ASSERT_TRUE(ui.Tap("BuyLootBox"));
    ASSERT_EQ(TopPath("Overlays"), AssetPaths::UI::InsufficientCoinsOverlay);
    EXPECT_EQ(lootBox, nullptr);
    testScene->Step();
    // Both elements share one layer and one order here, unlike the first-time presentation below,
    // where the order rises with each highlight.
    for (Engine::SceneObject* lifted : {&counter, &button}) {
        const Engine::Canvas* canvas = lifted->GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << lifted->Name();
        EXPECT_TRUE(canvas->OverrideSorting());
        EXPECT_EQ(canvas->SortingLayerName(), "Callout");
        EXPECT_EQ(canvas->SortingOrder(), 3);
    }
    // Only the button needs a raycaster, as the counter is there to be looked at and not tapped.
    EXPECT_NE(button.GetComponent<Engine::GraphicRaycaster>(), nullptr) << "the lifted button stays tappable";
    EXPECT_EQ(counter.GetComponent<Engine::GraphicRaycaster>(), nullptr);

    float largest = 1.0f;
    int frames = 0;
    ASSERT_TRUE(testScene->RunUntil([&] {
        ++frames;
        largest = std::max(largest, button.GetTransform().LocalScale().x);
        return TopPath("Overlays").empty();
    }, 240, "the flash to close by itself"));
    EXPECT_NEAR(frames / 60.0, 2.5, 0.1);
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(counter.GetComponent<Engine::Canvas>(), nullptr) << "the sorting is back as it was";
    EXPECT_EQ(button.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(button.GetComponent<Engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(Balance(), 60);
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), "");
}

// Several end signals arrive for one opening, yet there must be one outfit, one pop and one end
// event. The balance goes from 300 to 200, a single charge.
TEST_F(LootBoxTest, TheBoxFinishesOnceWhicheverOfItsEventsArrive) {
    BootWith(300);
    OpenBox();
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    // The box's opening reports its end twice (an animation event on a looping clip), and the
    // overlay's own handler is called by an animation too.
    Engine::SceneObject* box = ui.Find("RootLootBox");
    ASSERT_NE(box, nullptr);
    auto* animation = box->GetComponent<Zorvex::Project::UI::LootboxAnimationController>();
    ASSERT_NE(animation, nullptr);
    // Three calls from two sources with no frame in between, so the first has to mark the opening
    // as finished before the others arrive.
    lootBox->ANIM_OnInteractAnimComplete();
    animation->ANIM_OnInteractAnimComplete();
    animation->ANIM_OnInteractAnimComplete();
    ASSERT_TRUE(RunUntilOverlaysEmpty());
    // Another second of frames, so that an end reported late by the running animation would still
    // appear in the counts.
    testScene->Step(60);
    EXPECT_EQ(equipped.size(), 1u);
    EXPECT_EQ(overlaysPopped, 1);
    EXPECT_EQ(ScreenEvents(Kind::EndTimedEvent).size(), 1u);
    EXPECT_EQ(Balance(), 200);
}

// Focus coming back while the box opens (a popup above came and went) gives the overlay its input
// back; a second confirm then must not buy a second box.
TEST_F(LootBoxTest, AConfirmAfterAFocusChangeDuringTheOpeningChargesNothingMore) {
    // After the first purchase 200 coins remain, enough for a second box. The balance check
    // therefore cannot be what stops the second confirm; the overlay has to remember that it has
    // already bought.
    BootWith(300);
    OpenBox();
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    ASSERT_EQ(Balance(), 200);
    // The outfit is random, so the stored list is compared with this copy rather than with a fixed
    // text.
    const std::string owned = Prefs().GetString("OwnedAvatarOutfits");
    lootBox->SetHasFocus(false);
    lootBox->SetHasFocus(true);
    lootBox->ConfirmClick();
    EXPECT_EQ(Balance(), 200);
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), owned);
    ASSERT_TRUE(RunUntilOverlaysEmpty());
    EXPECT_EQ(equipped.size(), 1u);
    EXPECT_EQ(Balance(), 200);
}

// One way for a confirm to be refused. The owned list is what is stored before booting and must be
// unchanged afterwards, and the error is text that the log must contain.
struct RefusedCase {
    const char* name;
    int32_t balance;
    const char* owned;
    const char* error;
};

class LootBoxRefusedTest : public LootBoxTest, public ::testing::WithParamInterface<RefusedCase> {};

// Pushes the overlay itself instead of going through OnBuy, which would flash at 99 coins and
// never reach the refusal inside ConfirmClick.
TEST_P(LootBoxRefusedTest, AConfirmThatCannotBuyClosesChargesNothingAndStillEndsTheScreenEvent) {
    const RefusedCase& c = GetParam();
    BootWith(c.balance, c.owned);
    // The my-room screen checks the balance; a caller that skips the check opens the box anyway.
    lootBox = Stack("Overlays")->Push<LootBoxOverlay>(root->GetAsset<Engine::Template>(AssetPaths::UI::LootBoxOverlay));
    ASSERT_NE(lootBox, nullptr);
    ASSERT_TRUE(testScene->RunUntil([&] { return lootBox->InputEnabled(); }, 120, "the box to take input"));
    // An unchanged balance alone would not rule out a needless save, so the count is compared as
    // well.
    const int savesBefore = Prefs().SaveCount();
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    EXPECT_TRUE(testScene->Log().Contains(Engine::LogLevel::Error, c.error));
    ASSERT_TRUE(RunUntilOverlaysEmpty());
    EXPECT_EQ(Balance(), c.balance);
    EXPECT_EQ(Prefs().GetString("OwnedAvatarOutfits"), c.owned);
    EXPECT_EQ(Prefs().SaveCount(), savesBefore);
    EXPECT_EQ(ui.Find("LootBox"), nullptr);
    const auto ends = ScreenEvents(Kind::EndTimedEvent);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.at("cancel"), "true");
}

// The first case is one coin short of 100. The second has plenty of coins but no priced outfit
// left to win, so its balance must still read 500 at the end. The names become part of the test
// names, where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LootBoxRefusedTest,
    ::testing::Values(RefusedCase{"TooFewCoins", 99, "", "[LootBoxOverlay]ConfirmClick- Not enough currency to purchase the loot box."},
                      RefusedCase{"EveryPricedOutfitOwned", 500, AllPricedOutfits, "[LootBoxOverlay]ConfirmClick- No outfit awarded."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Covers the lower edge of the price: a balance of 100 is enough and leaves 0.
TEST_F(LootBoxTest, ExactlyThePriceBuysAndOnlyAPricedOutfitNotOwnedCanBeWon) {
    // Every priced outfit but the Lobster (17) owned, and none of the free ones.
    BootWith(100, "4:5:6:7:8:9:10:11:12:13:14:15:16:18:19:20:21");
    OpenBox();
    // A single draw could hit 17 by luck, so it is repeated. Drawing grants nothing, or the second
    // draw would already come back empty.
    for (int draw = 0; draw < 20; ++draw) {
        const auto outfit = lootBox->GetRandomOutfitNotOwned();
        ASSERT_TRUE(outfit.has_value());
        EXPECT_EQ(outfit->ID, 17);
    }
    ASSERT_TRUE(ui.Tap("PurchasePrice"));
    EXPECT_EQ(Balance(), 0);
    // The purchase has added 17 to the owned list, so no priced outfit remains and the result is
    // empty.
    EXPECT_FALSE(lootBox->GetRandomOutfitNotOwned().has_value()) << "the free outfits are never won";
}

// The ordinary way out: the box goes, the 150 coins stay, and no outfit is handed on.
TEST_F(LootBoxTest, ClosingBeforeBuyingCancelsTheScreenEventAndDestroysTheBox) {
    BootWith(150);
    OpenBox();
    ASSERT_NE(ui.Find("LootBox"), nullptr);
    ASSERT_TRUE(ui.Tap("CloseButton"));
    ASSERT_TRUE(RunUntilOverlaysEmpty());
    EXPECT_EQ(ui.Find("LootBox"), nullptr);
    EXPECT_EQ(Balance(), 150);
    EXPECT_TRUE(equipped.empty());
    const auto ends = ScreenEvents(Kind::EndTimedEvent);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.at("cancel"), "true");
}

// Clearing the stack skips the close button, so the end event has to come from the overlay being
// taken down. The count of one also rules out a second end from that path.
TEST_F(LootBoxTest, AnOverlayTakenAwayWithoutClosingStillEndsTheScreenEventOnce) {
    BootWith(150);
    OpenBox();
    Stack("Overlays")->Clear();
    testScene->Step(2);
    EXPECT_EQ(ui.Find("LootBox"), nullptr);
    const auto ends = ScreenEvents(Kind::EndTimedEvent);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].parameters.at("cancel"), "true");
}

TEST_F(LootBoxTest, TheFirstTimePresentationLiftsTheHighlightsAndCannotBeClosed) {
    BootWith(150);
    OpenBox();
    lootBox->ShowLootBoxFTUX();
    EXPECT_EQ(ui.Find("CloseButton"), nullptr);
    // The close button is hidden, so the handler is called directly to show that the handler
    // itself refuses, not just that there is nothing to tap.
    lootBox->CloseClick();
    testScene->Step();
    EXPECT_EQ(TopPath("Overlays"), AssetPaths::UI::LootBoxOverlay) << "close does nothing";

    // The position in this list sets the expected order: the box render sorts at 3 and the price
    // at 4.
    const std::vector<std::string> highlights{"LootboxRender", "PurchasePrice"};
    for (size_t i = 0; i < highlights.size(); ++i) {
        const Engine::Canvas* canvas = ui.Find(highlights[i])->GetComponent<Engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << highlights[i];
        EXPECT_EQ(canvas->SortingLayerName(), "Callout");
        EXPECT_EQ(canvas->SortingOrder(), 3 + static_cast<int>(i));
        EXPECT_FALSE(canvas->OverrideSorting()) << "lifted only half a second later";
    }
    EXPECT_NE(ui.Find("PurchasePrice")->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    // At 60 frames a second this is just over the half second after which the highlights are
    // lifted.
    testScene->Step(31);
    for (const std::string& name : highlights) EXPECT_TRUE(ui.Find(name)->GetComponent<Engine::Canvas>()->OverrideSorting()) << name;

    // The tap goes through the raycaster added to the price's canvas, which shows that lifting it
    // did not cut it off from input.
    ASSERT_TRUE(ui.Tap("PurchasePrice")) << "the lifted price still buys";
    EXPECT_EQ(Balance(), 50);
    ASSERT_TRUE(RunUntilOverlaysEmpty());
    EXPECT_EQ(equipped.size(), 1u);
}

} // namespace

/*
 * Lets coins rain in the booted game and checks that each amount reaches the balance once and in
 * full, whatever interrupts the rain. A rain is split over twenty coins, and a coin's share is
 * credited when it lands, or earlier if no coin can carry it. The shared shower flies to a counter
 * that slides in and out, while a shower on a row has no such target. Much of the checking depends
 * on time, so the frame counts are chosen to fall before or after certain moments of the rain.
 */
#include "tests/game/ui/coins/CoinsFixture.h"

#include "framework/EventObserver.h"
#include "game/data/constants/EventConstants.h"
#include "game/ui/coins/templates/CoinsTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace CoinsTesting;

namespace {

// A rain given only a start flies to the shower's counter; one that is also given an end flies to
// that point.
const glm::vec3 Start{1024.0f, 500.0f, 0.0f};
const glm::vec3 End{300.0f, 1300.0f, 0.0f};

class CoinShowerTest : public CoinsFixture {
protected:
    // Every balance change, as the difference it made.
    void RecordCredits() {
        // The starting balance is read before subscribing, so the first difference is measured
        // from it. Call this after booting, as it needs the root and the data.
        _last = Balance();
        // Kept in a member because TearDown has to hand the same callback back when it
        // unsubscribes.
        _listener = Zorvex::Tandrel::EventObserver::Callback([this](const void*, const Zorvex::Tandrel::EventArgs*) {
            credits.push_back(Balance() - _last);
            _last = Balance();
        });
        root->EventObserver().Subscribe(std::string(EventConstants::CurrencyAmountChanged), _listener);
    }
    void TearDown() override {
        // The callback refers to this fixture, so it must not stay subscribed after the test.
        // Tests that never record have no listener, and a failed boot may have left no root.
        if (root && _listener) root->EventObserver().Unsubscribe(std::string(EventConstants::CurrencyAmountChanged), _listener);
    }

    // A shower as a score row adds one: no counter to fly to.
    CoinShower& RowShower() {
        Engine::SceneObject& row = Scene().CreateObject<Engine::RectTransform>("Row", &Zorvex::Tandrel::UIRoot::Instance()->GetTransform());
        CoinShower* shower = row.AddComponent<CoinShower>();
        // One frame lets the new component start before it is asked to rain.
        testScene->Step();
        return *shower;
    }

    std::vector<int32_t> credits;

private:
    int32_t _last = 0;
    Zorvex::Tandrel::EventObserver::Callback _listener;
};

TEST_F(CoinShowerTest, ARainOfFortyFliesToTheMenuCounterWhichCountsFrom150To190) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr) << "the canvas holds the shared shower";
    Engine::Transform* counterObject = shower->TargetObject();
    ASSERT_NE(counterObject, nullptr);
    ASSERT_NE(counterObject->GetSceneObject().GetComponent<CurrencyControl>(), nullptr) << "its target is the menu's counter";
    const Engine::Transform* amountObject = counterObject->Find("Amount");
    ASSERT_NE(amountObject, nullptr);
    const Engine::Text& amount = *amountObject->GetSceneObject().GetComponent<Engine::Text>();
    EXPECT_EQ(amount.GetText(), "150");
    const glm::vec3 hidden = counterObject->LocalPosition();
    EXPECT_EQ(hidden, shower->ControlOffScreenPosition()) << "the counter rests at its hidden place";
    RecordCredits();

    shower->MakeItRain(40, Start);
    std::set<std::string> shownWhileCounting;
    bool reachedOnScreen = false;
    bool coinsFlewWhileHidden = false;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            shownWhileCounting.insert(amount.GetText());
            // The comparison is exact, so a counter still sliding does not count as on screen.
            const bool onScreen = counterObject->LocalPosition() == shower->ControlOnScreenPosition();
            reachedOnScreen = reachedOnScreen || onScreen;
            // Only watched once the counter has arrived; from then on it may not leave while coins
            // are out.
            if (shower->IsAnimatingCoinShower() && !onScreen && reachedOnScreen) coinsFlewWhileHidden = true;
            // The wait needs reachedOnScreen, since a hidden counter with no coin launched yet
            // could meet the other conditions before the rain has begun.
            return reachedOnScreen && !shower->IsAnimatingCoinShower() && !shower->IsTransitioning() && !shower->IsShown();
        },
        400, "the rain to land and the counter to slide away"));

    EXPECT_EQ(Balance(), 190);
    EXPECT_EQ(credits, std::vector<int32_t>(20, 2)) << "twenty coins of 2, each credited as it lands";
    EXPECT_GT(shownWhileCounting.size(), 5u) << "the counter counted through the rain";
    EXPECT_FALSE(coinsFlewWhileHidden) << "the counter stays in view while coins fly";
    EXPECT_EQ(counterObject->LocalPosition(), hidden);
    // The balance is complete at the last landing, but the label counts toward it over several
    // frames and needs time to catch up.
    testScene->Step(30);
    EXPECT_EQ(amount.GetText(), "190");
}

TEST_F(CoinShowerTest, TheSharedCounterSlidesInOverTheCounterAScreenShows) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    Engine::SceneObject& screen =
        UI::Build::Panel(Scene(), "Screen", &Zorvex::Tandrel::UIRoot::Instance()->GetTransform(), UI::Build::Placement::Fill());
    Engine::Image& own = UI::BuildCoinCounter(Scene(), "ScreensCounter", &screen.GetTransform(), UI::CoinCounterPlacement());
    shower->ShowCurrencyControl(true);
    testScene->Step(30);
    std::array<glm::vec3, 4> shared{}, screens{};
    static_cast<const Engine::RectTransform&>(*shower->TargetObject()).GetWorldCorners(shared);
    static_cast<const Engine::RectTransform&>(own.GetTransform()).GetWorldCorners(screens);
    // Comparing all four corners checks position and size together, even though the two counters
    // have different parents.
    for (size_t corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(shared[corner].x, screens[corner].x, 0.5f) << corner;
        EXPECT_NEAR(shared[corner].y, screens[corner].y, 0.5f) << corner;
    }
}

TEST_F(CoinShowerTest, TheTwentySharesAddUpToTheAmount) {
    struct Case {
        int32_t amount;
        int32_t share;
        int32_t last;
    };
    BootToHome(1000);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    RecordCredits();
    // The share is the amount divided by twenty, rounded toward zero, and the last coin takes the
    // rest. For 45, nineteen coins carry 2, which makes 38, and the last carries 7; for -45 the
    // same happens with the signs reversed. An amount of 7 gives nineteen credits of 0, and each
    // of those still raises the event.
    for (const Case c : {Case{40, 2, 2}, Case{45, 2, 7}, Case{7, 0, 7}, Case{0, 0, 0}, Case{-45, -2, -7}}) {
        SCOPED_TRACE(c.amount);
        credits.clear();
        const int32_t before = Balance();
        shower->MakeItRain(c.amount, Start, End);
        // The count of credits is part of the condition because before the first launch the shower
        // is not animating either.
        ASSERT_TRUE(testScene->RunUntil([&] { return !shower->IsAnimatingCoinShower() && credits.size() == 20; }, 200, "the coins"));
        std::vector<int32_t> expected(19, c.share);
        expected.push_back(c.last);
        // Both sides are sorted because coins need not land in the order they left, so the odd
        // share can turn up anywhere.
        std::sort(expected.begin(), expected.end());
        std::sort(credits.begin(), credits.end());
        EXPECT_EQ(credits, expected) << "one credit, and one \"CurrencyChanged\", per coin";
        EXPECT_EQ(Balance(), before + c.amount);
    }
}

TEST_F(CoinShowerTest, ANewRainPaysWhatTheRunningOneHadNotLaunchedAndTheCounterWaitsForEveryCoin) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    shower->MakeItRain(40, Start);
    testScene->Step(20);  // the counter is in; about half the coins are away
    ASSERT_TRUE(shower->IsAnimatingCoinShower());
    // The new rain stops the old one halfway. Shares that had not left are still owed, and coins
    // already in the air go on to pay when they land.
    shower->MakeItRain(100, Start);

    bool hidWhileFlying = false;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            if (shower->IsAnimatingCoinShower() && !shower->IsShown() && !shower->IsTransitioning()) hidWhileFlying = true;
            // No guard against ending too early is needed here, as coins were already flying when
            // the second rain began.
            return !shower->IsAnimatingCoinShower() && !shower->IsTransitioning() && !shower->IsShown();
        },
        400, "both rains"));
    EXPECT_EQ(Balance(), 150 + 40 + 100) << "both rains are paid in full";
    EXPECT_FALSE(hidWhileFlying) << "the counter slides out only after every coin has landed";
}

TEST_F(CoinShowerTest, ASharePoolCoinsCannotCarryIsPaidAtOnce) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    const auto& coins = shower->Pool()->Objects();
    ASSERT_EQ(coins.size(), 100u);
    struct Case {
        size_t busy;        // pooled coins still in use by something else
        int frames;         // until the rain has reached the coins it cannot launch
        int32_t paidAtOnce;  // before any coin has landed
    };
    // Ten coins take about 0.3 s to leave; the first lands 0.75 s after it left at the earliest.
    for (const Case c : {Case{100, 0, 40}, Case{90, 25, 20}}) {
        SCOPED_TRACE(c.busy);
        const int32_t before = Balance();
        // An active coin counts as taken, so activating it is enough to keep the rain from using
        // it.
        for (size_t i = 0; i < c.busy; ++i) coins[i].Get()->SetActive(true);
        shower->MakeItRain(40, Start, End);
        testScene->Step(c.frames);
        EXPECT_EQ(Balance(), before + c.paidAtOnce);
        // Frees only the coins the test took itself; the rain's own coins are the ones after them
        // and fly on undisturbed.
        for (size_t i = 0; i < c.busy; ++i) coins[i].Get()->SetActive(false);
        ASSERT_TRUE(testScene->RunUntil([&] { return !shower->IsAnimatingCoinShower(); }, 200, "the coins"));
        EXPECT_EQ(Balance(), before + 40);
    }
}

TEST_F(CoinShowerTest, AShowerWithoutACounterRainsOnItselfAndNeverSlides) {
    BootToHome(150);
    CoinShower& shower = RowShower();
    ASSERT_EQ(shower.TargetObject(), nullptr);
    shower.MakeItRain(20, Start);  // the plain form, which needs a counter to fly to
    // With nothing to slide, the request must leave the shower not shown.
    shower.ShowCurrencyControl(true);
    ASSERT_TRUE(testScene->RunUntil([&] { return Balance() == 170 && !shower.IsAnimatingCoinShower(); }, 300, "the rain"));
    EXPECT_FALSE(shower.IsShown());
    shower.MakeItRain(20, Start, End);
    ASSERT_TRUE(testScene->RunUntil([&] { return Balance() == 190 && !shower.IsAnimatingCoinShower(); }, 300, "the rain"));
}

TEST_F(CoinShowerTest, AShowerDestroyedMidRainPaysWhatItStillOwed) {
    BootToHome(150);
    CoinShower& shower = RowShower();
    shower.MakeItRain(45, Start, End);
    testScene->Step(20);  // some coins in flight, some still to leave
    // Makes sure something is still owed, as otherwise the payment on destruction would not be
    // tested.
    ASSERT_LT(Balance(), 195);
    Scene().Destroy(shower.GetSceneObject());
    testScene->Step();
    EXPECT_EQ(Balance(), 195);
    // Long enough for a coin that had outlived its shower to land and pay a second time.
    testScene->Step(120);
    EXPECT_EQ(Balance(), 195) << "and nothing twice";
}

TEST_F(CoinShowerTest, ACounterAlreadyShownStaysAndTheFirstCoinStillWaitsForTheSlideTime) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    shower->ShowCurrencyControl(true);
    testScene->Step(20);
    ASSERT_TRUE(shower->IsShown());
    const glm::vec3 shownAt = shower->TargetObject()->LocalPosition();
    shower->MakeItRain(40, Start);
    // Seven frames end before the 0.15 s wait is over, and the five after them go past it. The
    // wait applies although the counter has no slide left to make.
    testScene->Step(7);
    EXPECT_FALSE(shower->IsAnimatingCoinShower()) << "0.15 s before the first coin";
    testScene->Step(5);
    EXPECT_TRUE(shower->IsAnimatingCoinShower());
    EXPECT_EQ(shower->TargetObject()->LocalPosition(), shownAt);
    EXPECT_FALSE(shower->IsTransitioning());
}

TEST_F(CoinShowerTest, APlainRainAfterAnEndPointOneStillBringsTheCounterIn) {
    BootToHome(150);
    CoinShower* shower = SharedShower();
    ASSERT_NE(shower, nullptr);
    shower->MakeItRain(20, Start, End);
    testScene->Step(5);
    shower->MakeItRain(40, Start);  // stops the end-point rain before it could clear its flag
    bool cameIn = false;
    ASSERT_TRUE(testScene->RunUntil(
        [&] {
            cameIn = cameIn || shower->IsShown();
            // As long as the counter has not been seen, its being hidden must not count as having
            // gone again.
            return cameIn && !shower->IsAnimatingCoinShower() && !shower->IsTransitioning() && !shower->IsShown();
        },
        400, "the counter to come in and go again"));
    // 150 + 20 + 40: the interrupted rain is paid in full too.
    EXPECT_EQ(Balance(), 210);
}

} // namespace

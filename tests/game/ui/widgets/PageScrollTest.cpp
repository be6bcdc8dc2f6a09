/*
 * Feeds touches to a page scroller and checks when it signals a page turn and where its content
 * comes to rest. The scroller reports a swipe through callbacks; the owner, played here by the
 * fixture, answers by changing the rest position, and the scroller then slides the content there.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/PageScroll.h"
#include "tests/game/ui/widgets/UiCanvasFixture.h"

namespace {

class PageScrollTest : public WidgetTesting::UiCanvasFixture {
protected:
    void SetUp() override {
        // Set before the scroller exists, as its threshold is 5 % of this width: 2400 * 0.05 =
        // 120.
        Scene().Service<Engine::Screen>().SetSize(2400, 1500);
        Engine::Image& area = MakeImage("Pages", CanvasTransform(), {200, 200}, {2000, 1000});
        content = static_cast<Engine::RectTransform*>(
            &Scene().CreateObject<Engine::RectTransform>("Content", &area.GetTransform()).GetTransform());
        scroll = area.GetSceneObject().AddComponent<PageScroll>();
        scroll->SetScrollContent(content);
        scroll->SetPageWidth(2000);
        scroll->OnSwipeLeft = [this] { signals.push_back("left"); };
        scroll->OnSwipeRight = [this] {
            signals.push_back("right");
            // One page width to the left. The left callback only records, so a swipe back does not
            // move the rest position.
            scroll->restPosition = -2000;  // the owner turns to the next page
        };
        test.Step();
    }

    float X() const { return content->AnchoredPosition().x; }

    Engine::RectTransform* content = nullptr;
    PageScroll* scroll = nullptr;
    std::vector<std::string> signals;
};

TEST_F(PageScrollTest, AFlickOfFivePercentOfTheScreenTurnsThePage) {
    EXPECT_FLOAT_EQ(scroll->scrollThreshold, 120.0f);
    driver.Drag({1200, 700}, {1070, 700}, 3);  // 130 pixels in 0.05 s of drag events
    EXPECT_EQ(signals, (std::vector<std::string>{"right"}));
    test.Step(20);
    EXPECT_FLOAT_EQ(X(), -2000.0f) << "snapped to the owner's new page";

    signals.clear();
    driver.Drag({1070, 700}, {1200, 700}, 3);
    EXPECT_EQ(signals, (std::vector<std::string>{"left"}));
}

TEST_F(PageScrollTest, ASlowDragFollowsTheFingerAndSnapsBack) {
    test.Input().InjectTouch(0, Engine::TouchPhase::Began, {1200, 700});
    test.Step();
    for (int i = 1; i <= 30; ++i) {
        // Covers the flick's 130 pixels, but over 30 frames, so distance alone must not turn the
        // page.
        test.Input().InjectTouch(0, Engine::TouchPhase::Moved, {1200.0f - 130.0f * static_cast<float>(i) / 30.0f, 700});
        test.Step();
    }
    // It follows from where the drag began (past the event system's drag threshold).
    EXPECT_NEAR(X(), -130.0f, Engine::EventSystem::DefaultDragThreshold) << "the content followed the finger";
    test.Input().InjectTouch(0, Engine::TouchPhase::Ended, {1070, 700});
    test.Step();
    EXPECT_TRUE(signals.empty());
    test.Step(13);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "back at rest 0.2 s after the release";

    // A new drag during the snap-back stops it; the content follows from where it was.
    driver.Drag({1200, 700}, {1000, 700}, 40);
    // About 0.07 s into a snap-back of 0.2 s, so it is still running.
    test.Step(4);
    const float during = X();
    ASSERT_LT(during, -10.0f);
    ASSERT_TRUE(scroll->IsSnappingBack());
    test.Input().InjectTouch(0, Engine::TouchPhase::Began, {1200, 700});
    test.Step();
    for (int i = 1; i <= 12; ++i) {
        test.Input().InjectTouch(0, Engine::TouchPhase::Moved, {1200.0f - 5.0f * static_cast<float>(i), 700});
        test.Step();
    }
    EXPECT_FALSE(scroll->IsSnappingBack());
    EXPECT_LT(X(), during) << "moved on from where the snap-back stopped";
    // Released after 60 pixels, under the threshold. Ending at 0 also shows that neither drag
    // turned the page, which would have set the rest to -2000.
    test.Input().InjectTouch(0, Engine::TouchPhase::Ended, {1140, 700});
    test.Step(20);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(PageScrollTest, WhileTheOwnerMovesTheContentDragsAndSnapBackPause) {
    scroll->exteriorMovement = true;
    content->SetAnchoredPosition({-700, 0});
    driver.Drag({1200, 700}, {800, 700}, 20);
    test.Step(20);
    EXPECT_FLOAT_EQ(X(), -700.0f);
    EXPECT_TRUE(signals.empty());
    // No new drag follows: clearing the flag is enough for the content to return to rest.
    scroll->exteriorMovement = false;
    test.Step(20);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

} // namespace

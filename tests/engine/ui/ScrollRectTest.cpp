/*
 * Drives a vertical scroll view with simulated touches and checks where its content ends up. The
 * fixture builds the view, and Drag turns a gesture into one scene step per touch event, so the
 * scroll view sees it as it would see real input. The tests then read the content's position, the
 * normalized position and the reported values, covering clamped movement, elastic return, coasting
 * after release, and the choice between a click and a drag.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

// A scroll view that reports the start and end of drags, as screens extend it.
struct ReportingScroll : ScrollRect {
    int begins = 0;
    int ends = 0;
    // The base handler has to run as well, or the view would count drags without scrolling.
    void OnBeginDrag(PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        ++begins;
    }
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        ++ends;
    }
};

class Scrolling : public UiFixture {
public:
    ReportingScroll* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> reported;

    // A 400 x 400 viewport at (100, 100) over a 400 x 1200 content hanging from its top.
    void SetUp() override {
        UiFixture::SetUp();
        Canvas& canvas = MakeCanvas("Canvas");
        Events();
        input.InjectMouseMove({-10, -10});
        Image& view = MakeImage("ScrollView", canvas.GetTransform(), {100, 100}, {400, 400});
        view.GetSceneObject().AddComponent<RectMask2D>();
        scroll = view.GetSceneObject().AddComponent<ReportingScroll>();
        content = &Rect(MakeRect("Content", view.GetTransform()));
        // Anchored along the view's top edge with the pivot at its own top: a width delta of 0
        // means the full 400, and y = 0 shows the top. A larger y moves the content up and reveals
        // what lies below.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](glm::vec2 p) { reported.push_back(p); });
    }

    // Takes one frame for the press, one for each move and one for the release. From y 150 to 450
    // in 3 steps the moves land on 250, 350 and 450; with 0 steps there is no move at all, only a
    // press and a release.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        input.InjectTouch(0, TouchPhase::Began, from);
        scene.Step();
        for (int i = 1; i <= steps; ++i) {
            input.InjectTouch(0, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
            scene.Step();
        }
        input.InjectTouch(0, TouchPhase::Ended, to);
        scene.Step();
    }
};

} // namespace

TEST_F(Scrolling, DraggingMovesTheContentWithTheFingerWithinItsBounds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "top showing";
    // The content can travel 1200 - 400 = 800. Moving the finger up by 300 gives y = 300 and a
    // normalized position of 1 - 300/800 = 0.625.
    Drag({300, 150}, {300, 450}, 3);
    EXPECT_EQ(content->AnchoredPosition(), glm::vec2(0, 300));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f - 300.0f / 800.0f);
    EXPECT_EQ(scroll->begins, 1);
    EXPECT_EQ(scroll->ends, 1);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back().y, 0.625f);

    // From 300 a further 1250 would reach 1550, so the clamp stops it at 800.
    Drag({300, 150}, {300, 1400}, 4);  // far past the bottom
    EXPECT_EQ(content->AnchoredPosition().y, 800.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition().y, 400.0f);
    EXPECT_EQ(content->AnchoredPosition().x, 0.0f) << "not scrolled sideways";
}

TEST_F(Scrolling, ElasticContentSpringsBackAndInertiaCoasts) {
    // Movement type and inertia keep their defaults here, unlike in the test above.
    Drag({300, 450}, {300, 250}, 2);  // pull the top down past its edge
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "over-pulling gives less than the finger moved";
    scene.RunFrames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

    // A flick: the content keeps going after the release, then stops.
    Drag({300, 150}, {300, 350}, 2);
    const float released = content->AnchoredPosition().y;
    scene.Step();
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    scene.RunFrames(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f));
    EXPECT_LE(content->AnchoredPosition().y, 800.5f);
}

TEST_F(Scrolling, AButtonInsideClicksOnATapAndNotOnADrag) {
    // The content's top is at screen y 500 and its bottom at -700, so an item 1000 above the
    // bottom starts at 300.
    Image& face = MakeImage("Item", *content, {0, 1000}, {400, 100});
    auto* button = face.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // The item covers 300..400 on screen while the top of the content shows.
    Drag({300, 350}, {300, 355}, 0);
    EXPECT_EQ(clicks, 1);
    Drag({300, 350}, {300, 200}, 3);
    EXPECT_EQ(clicks, 1);
    // The tap ended 5 units from where it began and still did not count as a drag; only the second
    // gesture did.
    EXPECT_EQ(scroll->begins, 1);
}

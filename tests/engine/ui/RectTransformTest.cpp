/*
 * Checks how a RectTransform turns anchors, pivot, sizes and offsets into a place on the screen,
 * and how screen points are converted back. The screen starts at 2048 by 1536, and on an overlay
 * canvas world units are screen units counted from the lower left, so the expected corners can be
 * worked out by hand. The scene is not stepped here: a result must be right as soon as a value is
 * set. The conversions run without a camera for the overlay and with one for a canvas in world
 * space.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>

using namespace Engine;
using UiTest::UiFixture;

namespace {

// One placement, given by sizes or by offsets. The pair that is not chosen is left as zeros and is
// not applied.
struct AnchorCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot;
    // Either size delta and anchored position, or (when useOffsets) the two offsets.
    glm::vec2 sizeDelta, anchoredPosition;
    bool useOffsets;
    glm::vec2 offsetMin, offsetMax;
    // Expected world (= screen, on an overlay canvas) lower-left and upper-right corners.
    glm::vec2 lowerLeft, upperRight;
};

class AnchorTable : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

// Allows 1e-3 of rounding on each axis. The text tells the checks apart, since a failure is
// reported at the lines in here and not at the caller's.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

TEST_P(AnchorTable, PlacesTheRectangleInItsParent) {
    const AnchorCase& c = GetParam();
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Rect(MakeRect("Element", canvas.GetTransform()));
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    if (c.useOffsets) {
        r.SetOffsetMin(c.offsetMin);
        r.SetOffsetMax(c.offsetMax);
        // Both are read after both are set, so a setter that shifted the opposite edge would show.
        ExpectNear(r.OffsetMin(), c.offsetMin, "offset min reads back");
        ExpectNear(r.OffsetMax(), c.offsetMax, "offset max reads back");
    } else {
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchoredPosition);
    }
    std::array<glm::vec3, 4> corners;
    r.GetWorldCorners(corners);
    ExpectNear(glm::vec2(corners[0]), c.lowerLeft, "lower-left");
    ExpectNear(glm::vec2(corners[2]), c.upperRight, "upper-right");
    // Holds because nothing is scaled here: the local size equals the distance between the world
    // corners.
    ExpectNear(r.RectSize(), c.upperRight - c.lowerLeft, "rect size");
    // The rect is relative to the pivot.
    ExpectNear(r.GetRect().min(), -c.pivot * r.RectSize(), "rect min");
}

// The pivot lies at the anchor plus the anchored position. CentredMoved: (1024, 768) + (-24, 32) =
// (1000, 800), and half of 100 by 50 to either side gives (950, 775) to (1050, 825). Between
// spread anchors the size delta is added to their distance: HorizontalBand is 2048 - 100 = 1948
// wide, from 50 to 1998. Offsets count from the anchors: 0.75 * 2048 + 100 = 1636 is a right edge.
INSTANTIATE_TEST_SUITE_P(
    Ui, AnchorTable,
    ::testing::Values(
        AnchorCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, false, {}, {},
                   {974, 743}, {1074, 793}},
        AnchorCase{"CentredMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {-24, 32}, false, {}, {},
                   {950, 775}, {1050, 825}},
        AnchorCase{"StretchedWithOffsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, true, {10, 20}, {-30, -40},
                   {10, 20}, {2018, 1496}},
        AnchorCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {50, -60}, false, {}, {}, {50, 1376},
                   {250, 1476}},
        AnchorCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {300, 150}, {-20, 30}, false, {}, {}, {1728, 30},
                   {2028, 180}},
        AnchorCase{"HorizontalBand", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 80}, {0, 10}, false, {}, {},
                   {50, 738}, {1998, 818}},
        AnchorCase{"OffsetsWithCornerPivot", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {}, {}, true, {0, 0},
                   {100, -100}, {512, 384}, {1636, 1052}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, NestedRectanglesFollowTheirParentsAndTheScreen) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Rect(MakeRect("Panel", canvas.GetTransform()));
    Stretch(panel);
    panel.SetOffsetMin({100, 100});
    panel.SetOffsetMax({-100, -100});
    RectTransform& corner = Rect(MakeRect("Corner", panel));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({40, 40});

    std::array<glm::vec3, 4> corners;
    corner.GetWorldCorners(corners);
    ExpectNear(glm::vec2(corners[2]), {1948, 1436}, "corner sits in the panel's top-right");

    // The panel's right edge moves from 2048 - 100 = 1948 to 1024 - 100 = 924, and the corner
    // element goes with it although neither is written to.
    screen.SetSize(1024, 768);
    EXPECT_EQ(canvas.GetRectTransform()->RectSize(), glm::vec2(1024, 768));
    ExpectNear(panel.RectSize(), {824, 568}, "panel shrinks with the screen");
    corner.GetWorldCorners(corners);
    ExpectNear(glm::vec2(corners[2]), {924, 668}, "corner follows");
    ExpectNear(corner.AnchoredPosition(), {0, 0}, "anchored position kept");
}

TEST_F(UiFixture, WritingTheLocalPositionMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Rect(MakeRect("Element", canvas.GetTransform()));
    r.SetAnchors({0, 0}, {0, 0});
    r.SetAnchoredPosition({10, 20});
    // The parent's pivot is its centre, so the anchor (its lower-left corner) is at -1024, -768.
    EXPECT_EQ(glm::vec2(r.LocalPosition()), glm::vec2(-1014, -748));
    // The local origin is the parent's centre, which is (1024, 768) as seen from the lower-left
    // anchor. Depth has no anchor, so the 5 passes through.
    r.SetLocalPosition({0, 0, 5});
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(1024, 768));
    EXPECT_EQ(r.AnchoredPosition3D().z, 5.0f);
    r.SetPosition({100, 200, 0});
    EXPECT_EQ(r.AnchoredPosition(), glm::vec2(100, 200));
}

TEST_F(UiFixture, ParentingWithoutKeepingWorldPlacementKeepsAnchoredValues) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = Rect(MakeRect("Left", canvas.GetTransform()));
    left.SetAnchors({0, 0}, {0.5f, 1});
    left.SetOffsetMin({0, 0});
    left.SetOffsetMax({0, 0});
    RectTransform& right = Rect(MakeRect("Right", canvas.GetTransform()));
    right.SetAnchors({0.5f, 0}, {1, 1});
    right.SetOffsetMin({0, 0});
    right.SetOffsetMax({0, 0});
    RectTransform& item = Rect(MakeRect("Item", left));
    item.SetAnchors({0, 0}, {0, 0});
    item.SetPivot({0, 0});
    item.SetSizeDelta({50, 50});
    item.SetAnchoredPosition({10, 10});

    // With false the anchored (10, 10) is kept and the place on the screen changes: Right begins
    // at 1024, so the item jumps to 1034.
    item.SetParent(&right, false);
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(10, 10));
    EXPECT_EQ(item.Position().x, 1024.0f + 10.0f);

    // With true the place is kept instead. Left begins at 0, so the anchored x has to become 1034.
    item.SetParent(&left, true);
    EXPECT_EQ(item.Position().x, 1034.0f);
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(1034, 10));
}

TEST_F(UiFixture, InsetFromParentEdgeAndSizeWithCurrentAnchors) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Rect(MakeRect("Element", canvas.GetTransform()));
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 100);
    // The second call must leave the vertical result of the first alone. The edges land at 1536 -
    // 30 = 1506 and 2048 - 20 = 2028, and the sizes lead from there down to 1406 and left to 1728.
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 300);
    std::array<glm::vec3, 4> corners;
    r.GetWorldCorners(corners);
    ExpectNear(glm::vec2(corners[2]), {2028, 1506}, "upper-right inset");
    ExpectNear(glm::vec2(corners[0]), {1728, 1406}, "lower-left from the sizes");

    Stretch(r);
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    EXPECT_EQ(r.RectSize().x, 1000.0f);
    // Between anchors spread over the whole width the size delta is the difference from the
    // parent, here -1048.
    EXPECT_EQ(r.SizeDelta().x, 1000.0f - 2048.0f);
}

// ---- conversions ----

TEST_F(UiFixture, OverlayConversionsRoundTrip) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Rect(MakeRect("Element", canvas.GetTransform()));
    r.SetSizeDelta({400, 200});
    r.SetAnchoredPosition({120, -80});
    // Rotation and scale make sure that a conversion which only subtracted the position would not
    // get the points back.
    r.SetLocalEulerAngles({0, 0, 30});
    r.SetLocalScale({2, 2, 1});

    // The rectangle reaches 200 by 100 each way from its centre in local units, so (199, -99) lies
    // just inside a corner.
    for (const glm::vec2 local : {glm::vec2(0, 0), glm::vec2(-150, 60), glm::vec2(199, -99)}) {
        const glm::vec2 screenPoint = RectTransformUtility::WorldToScreenPoint(nullptr, r.TransformPoint({local, 0}));
        glm::vec2 back;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, screenPoint, nullptr, back));
        ExpectNear(back, local, "local point");
        glm::vec3 world;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(r, screenPoint, nullptr, world));
        ExpectNear(glm::vec2(world), screenPoint, "overlay world is screen");
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, screenPoint, nullptr));
    }
    // A local y of 150 is beyond the half height of 100, whatever the rotation and scale.
    const glm::vec2 outside = RectTransformUtility::WorldToScreenPoint(nullptr, r.TransformPoint({0, 150, 0}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, outside, nullptr));
}

TEST_F(UiFixture, CameraConversionsRoundTripAndFailWhenTheyCannotMeet) {
    SceneObject& eye = scene.CreateObject("Camera");
    auto* camera = eye.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("WorldCanvas");
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.SetWorldCamera(camera);
    RectTransform& r = *canvas.GetRectTransform();
    r.SetSizeDelta({4, 2});
    r.SetPosition({1, 0.5f, 10});

    for (const glm::vec2 local : {glm::vec2(0, 0), glm::vec2(1.5f, -0.75f)}) {
        const glm::vec2 screenPoint = RectTransformUtility::WorldToScreenPoint(camera, r.TransformPoint({local, 0}));
        glm::vec2 back;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, screenPoint, camera, back));
        EXPECT_NEAR(back.x, local.x, 1e-3f);
        EXPECT_NEAR(back.y, local.y, 1e-3f);
    }
    glm::vec2 local;
    // Edge-on to the camera: the ray never meets the plane.
    r.SetPosition({0, 0, 10});
    // The quarter turn about y puts the camera in the rectangle's own plane, so the ray through
    // the middle of the screen runs along it.
    r.SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {1024, 768}, camera, local));
    // Behind the camera.
    r.SetEulerAngles({0, 0, 0});
    // The plane faces the camera again, but the ray would have to run backwards to reach it.
    // Ignoring the sign of the distance would report a hit here.
    r.SetPosition({0, 0, -10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {1024, 768}, camera, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {1024, 768}, camera));
}

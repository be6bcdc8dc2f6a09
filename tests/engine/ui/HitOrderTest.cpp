/*
 * Checks which UI element a point on the screen belongs to when several lie over one another. Most
 * layouts are rows of a table: a builder fills an empty fixture with boxes that cover the same
 * point, and the one test body asks TopAt for the winner's name. Because the boxes coincide, the
 * result depends on order, sorting and blocking rules and not on position, except in the rows
 * about masks and misses. The tests after the table change a layout while it runs, or look at the
 * complete hit list and the record of order rebuilds.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

#include <functional>

using namespace Engine;
using UiTest::UiFixture;

namespace {

// The middle of the 400 to 600 square that Where and Size describe, well away from its edges.
constexpr glm::vec2 Tap{500, 500};
// Every element in these layouts covers Tap unless it says otherwise.
constexpr glm::vec2 Where{400, 400};
constexpr glm::vec2 Size{200, 200};

// One row of the table. The builder runs inside the test, on that row's own fixture, so nothing is
// left over from other rows.
struct HitCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::function<void(UiFixture&)> build;
    const char* expected;  // top-most element under Tap, "" for none
};

// Helpers the table's builders use.
Image& Box(UiFixture& f, const char* name, Component& parent) {
    // Where is relative to the parent, so the box covers Tap only if the parent starts at the
    // canvas origin. Inside is for parents that are boxes themselves.
    return f.MakeImage(name, parent.GetTransform(), Where, Size);
}
// An element filling `parent` (itself placed by Box).
Image& Inside(UiFixture& f, const char* name, Component& parent) {
    return f.MakeImage(name, parent.GetTransform(), {0, 0}, Size);
}
Canvas& RootCanvas(UiFixture& f, const char* name, bool raycaster = true) { return f.MakeCanvas(name, raycaster); }
// Being nested gives the canvas no hit testing from its parent, hence a raycaster flag of its own.
Canvas& NestedCanvas(UiFixture& f, const char* name, Component& parent, bool raycaster = true) {
    return f.MakeCanvas(name, raycaster, &parent.GetTransform());
}

// Derives from UiFixture so that a row's builder can be handed the running test itself.
class HitOrderTable : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

} // namespace

TEST_P(HitOrderTable, TapGoesToTheTopMostElement) {
    GetParam().build(*this);
    EXPECT_EQ(TopAt(Tap), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, HitOrderTable,
    ::testing::Values(
        HitCase{"LaterSiblingIsOnTop",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "A", c);
                    Box(f, "B", c);
                },
                "B"},
        HitCase{"SiblingOrderChangedAtRunTime",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "A", c);
                    // Created last but moved to the front of the list, so it is drawn first and
                    // ends up below A.
                    Box(f, "B", c).GetTransform().SetAsFirstSibling();
                },
                "A"},
        HitCase{"ChildIsAboveItsParent",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Image& parent = Box(f, "Parent", c);
                    Inside(f, "Child", parent);
                },
                "Child"},
        HitCase{"NestedCanvasDrawsInHierarchyOrder",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    // Has no sorting override, so it takes its place among its siblings, and the
                    // later After covers it.
                    Canvas& low = NestedCanvas(f, "Low", c);
                    Box(f, "InLow", low);
                    Box(f, "After", c);
                },
                "After"},
        HitCase{"HigherSortingOrderWinsWhateverTheCreationOrder",
                [](UiFixture& f) {
                    Canvas& high = RootCanvas(f, "High");
                    // The high canvas is made first, so a rule that went by creation order would
                    // pick Low.
                    high.SetSortingOrder(5);
                    Box(f, "InHigh", high);
                    Canvas& low = RootCanvas(f, "Low");
                    low.SetSortingOrder(1);
                    Box(f, "InLow", low);
                },
                "InHigh"},
        HitCase{"OverrideSortingLiftsANestedCanvas",
                [](UiFixture& f) {
                    Canvas& a = RootCanvas(f, "A");
                    Canvas& lifted = NestedCanvas(f, "Lifted", a);
                    // Frees the canvas from its root: its own 10 is then compared with B's 5,
                    // where A's order would have lost.
                    lifted.SetOverrideSorting(true);
                    lifted.SetSortingOrder(10);
                    Box(f, "InLifted", lifted);
                    Canvas& b = RootCanvas(f, "B");
                    b.SetSortingOrder(5);
                    Box(f, "InB", b);
                },
                "InLifted"},
        HitCase{"WithoutOverrideANestedCanvasKeepsItsRootsOrder",
                [](UiFixture& f) {
                    Canvas& a = RootCanvas(f, "A");
                    Canvas& nested = NestedCanvas(f, "Nested", a);
                    nested.SetSortingOrder(10);  // ignored: it draws with its root
                    Box(f, "InNested", nested);
                    Canvas& b = RootCanvas(f, "B");
                    // Compared with the order of A, which was left at its default, so Nested's 10
                    // does not count and B wins.
                    b.SetSortingOrder(5);
                    Box(f, "InB", b);
                },
                "InB"},
        HitCase{"CalloutLayerIsAboveAHigherSortedOverlay",
                [](UiFixture& f) {
                    Canvas& modal = RootCanvas(f, "Modal");
                    modal.SetSortingOrder(100);
                    Box(f, "InModal", modal);
                    Canvas& screen = RootCanvas(f, "Screen");
                    Image& button = Box(f, "Button", screen);
                    button.GetTransform().SetAsFirstSibling();
                    auto* callout = button.GetSceneObject().AddComponent<Canvas>();
                    callout->SetOverrideSorting(true);
                    // The layer is compared before the order within it, so order 3 in "Callout"
                    // beats order 100 in the default layer.
                    EXPECT_TRUE(callout->SetSortingLayerName("Callout"));
                    callout->SetSortingOrder(3);
                    // The button now belongs to its own canvas, and Screen's raycaster no longer
                    // covers it.
                    button.GetSceneObject().AddComponent<GraphicRaycaster>();
                },
                "Button"},
        HitCase{"ACanvasWithoutHitTestingTakesNoTaps",
                [](UiFixture& f) {
                    Canvas& lower = RootCanvas(f, "Lower");
                    Box(f, "Below", lower);
                    Canvas& upper = RootCanvas(f, "Upper", false);
                    // Puts Blind in front, yet without a raycaster it does not even block the
                    // canvas behind it.
                    upper.SetSortingOrder(1);
                    Box(f, "Blind", upper);
                },
                "Below"},
        HitCase{"ANestedCanvasNeedsItsOwnHitTesting",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "Below", c);
                    // The root's raycaster does not reach into a nested canvas, so the tap falls
                    // through to Below.
                    Canvas& nested = NestedCanvas(f, "Nested", c, false);
                    Box(f, "Blind", nested);
                },
                "Below"},
        HitCase{"RaycastTargetOffLetsTapsThrough",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "Below", c);
                    Box(f, "Decoration", c).SetRaycastTarget(false);
                },
                "Below"},
        HitCase{"CanvasGroupNotBlockingLetsTapsThroughItsSubtree",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "Below", c);
                    Image& panel = Box(f, "Panel", c);
                    // Applies to the panel and its children alike, so neither Panel nor InPanel
                    // takes the tap.
                    panel.GetSceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                    Inside(f, "InPanel", panel);
                },
                "Below"},
        HitCase{"AGroupIgnoringItsParentsBlocksAgain",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Image& panel = Box(f, "Panel", c);
                    panel.GetSceneObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                    Image& inner = Inside(f, "Inner", panel);
                    auto* own = inner.GetSceneObject().AddComponent<CanvasGroup>();
                    // Leaves only the inner group's own setting, which blocks by default. Panel
                    // itself still lets taps through.
                    own->SetIgnoreParentGroups(true);
                },
                "Inner"},
        HitCase{"InactiveElementsTakeNothing",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "Below", c);
                    Box(f, "Hidden", c).GetSceneObject().SetActive(false);
                },
                "Below"},
        HitCase{"ADisabledCanvasHidesEverythingUnderIt",
                [](UiFixture& f) {
                    Canvas& lower = RootCanvas(f, "Lower");
                    Box(f, "Below", lower);
                    Canvas& upper = RootCanvas(f, "Upper");
                    upper.SetSortingOrder(1);
                    // Has a raycaster of its own, so this shows that disabling the parent canvas
                    // is enough to silence it.
                    Canvas& nested = NestedCanvas(f, "Nested", upper);
                    Box(f, "InNested", nested);
                    upper.SetEnabled(false);
                },
                "Below"},
        HitCase{"AMaskClipsWhatLiesOutsideIt",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    Box(f, "Below", c);
                    // Spans 0 to 450, so of Clipped only the corner from 400 to 450 stays
                    // reachable.
                    Image& viewport = f.MakeImage("Viewport", c.GetTransform(), {0, 0}, {450, 450});
                    viewport.SetRaycastTarget(false);
                    viewport.GetSceneObject().AddComponent<RectMask2D>();
                    Box(f, "Clipped", viewport);  // 400..600: the tap at 500 is outside the viewport
                },
                "Below"},
        HitCase{"NothingUnderThePoint",
                [](UiFixture& f) {
                    Canvas& c = RootCanvas(f, "Canvas");
                    f.MakeImage("Elsewhere", c.GetTransform(), {0, 0}, {100, 100});
                },
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, HitTestingCanBeAddedAndRemovedAtRunTime) {
    Canvas& canvas = MakeCanvas("Canvas", false);
    MakeImage("Box", canvas.GetTransform(), Where, Size);
    EXPECT_EQ(TopAt(Tap), "");

    auto* raycaster = canvas.GetSceneObject().AddComponent<GraphicRaycaster>();
    // Adding or switching the raycaster takes effect at once, with no step before the query.
    EXPECT_EQ(TopAt(Tap), "Box");
    raycaster->SetEnabled(false);
    EXPECT_EQ(TopAt(Tap), "");
    // Switched on again first, so that the final miss comes from the removal and not from the
    // component being disabled.
    raycaster->SetEnabled(true);
    scene.Destroy(raycaster);
    // The destroyed raycaster is checked for only after a step, unlike the enabled switch above.
    scene.Step();
    EXPECT_EQ(TopAt(Tap), "");
}

// A world-space label kept upright every frame under a figure writes the placement it already
// has: that is no move among its siblings, and the hit order is not rebuilt for it.
TEST_F(UiFixture, AnElementWrittenInPlaceKeepsTheOrderAndOneMovedAmongItsSiblingsRebuildsIt) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& a = MakeImage("A", canvas.GetTransform(), Where, Size);
    MakeImage("B", canvas.GetTransform(), Where, Size);
    EXPECT_EQ(TopAt(Tap), "B");
    UISystem& ui = scene.Service<UISystem>();
    // Read after a hit test, when the order has already been built, so that a first build is not
    // counted as a change.
    const uint64_t built = ui.OrderRevision();
    for (int frame = 0; frame < 3; ++frame) {
        // Writes back the value just read. The call still happens in full, and it is the unchanged
        // value that must not cost a rebuild.
        a.GetTransform().SetRotation(a.GetTransform().Rotation());
        a.GetTransform().SetLocalPosition(a.GetTransform().LocalPosition());
        scene.Step();
    }
    EXPECT_EQ(ui.OrderRevision(), built);
    // A true change among siblings: A moves past B, the revision moves on and A becomes the top
    // hit.
    a.GetTransform().SetAsLastSibling();
    EXPECT_NE(ui.OrderRevision(), built);
    EXPECT_EQ(TopAt(Tap), "A");
}

TEST_F(UiFixture, SortingLayersAreATableTheGameCanSet) {
    UISystem& ui = scene.Service<UISystem>();
    EXPECT_EQ(ui.GetSortingLayers().ValueOf("Default"), 0);
    EXPECT_EQ(ui.GetSortingLayers().ValueOf("Callout"), 1);

    Canvas& top = MakeCanvas("Top");
    MakeImage("InTop", top.GetTransform(), Where, Size);
    Canvas& bottom = MakeCanvas("Bottom");
    MakeImage("InBottom", bottom.GetTransform(), Where, Size);
    // Replaces the whole table and puts a layer below "Default". Both canvases keep the same
    // sorting order, so only their layers decide the hit.
    ASSERT_TRUE(ui.GetSortingLayers().SetLayers({"Background", "Default", "Callout"}));
    ASSERT_TRUE(top.SetSortingLayerName("Default"));
    ASSERT_TRUE(bottom.SetSortingLayerName("Background"));
    EXPECT_EQ(TopAt(Tap), "InTop");

    // An unknown name is refused and logged, and the canvas keeps the layer it had.
    EXPECT_FALSE(top.SetSortingLayerName("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no sorting layer"));
    EXPECT_EQ(top.SortingLayerName(), "Default");
    // A repeated name would leave its position ambiguous, so the table is refused.
    EXPECT_FALSE(ui.GetSortingLayers().SetLayers({"A", "A"}));
}

TEST_F(UiFixture, RaycastAllListsEveryElementTopFirstIntoTheCallersList) {
    Canvas& lower = MakeCanvas("Lower");
    Image& a = MakeImage("A", lower.GetTransform(), Where, Size);
    MakeImage("B", a.GetTransform(), {0, 0}, Size);
    Canvas& upper = MakeCanvas("Upper");
    upper.SetSortingOrder(2);
    MakeImage("C", upper.GetTransform(), Where, Size);

    std::vector<RaycastResult> hits;
    // Room for the 3 hits of one round. With enough capacity a vector does not move when it grows,
    // so a changed address would mean that the caller's buffer had been replaced.
    hits.reserve(8);
    const RaycastResult* storage = hits.data();
    for (int round = 0; round < 3; ++round) {
        hits.clear();
        Events().RaycastAll(Tap, hits);
        // Stops the test on a wrong count, because the lines below index the list directly.
        ASSERT_EQ(hits.size(), 3u);
        EXPECT_EQ(hits.data(), storage) << "the caller's buffer is reused";
    }
    EXPECT_EQ(hits[0].Object()->Name(), "C");
    EXPECT_EQ(hits[0].sortingOrder, 2);
    EXPECT_EQ(hits[1].Object()->Name(), "B");
    EXPECT_EQ(hits[2].Object()->Name(), "A");
    // B is a child of A, so it lies deeper in the same canvas and comes first in the list.
    EXPECT_GT(hits[1].depth, hits[2].depth);
    EXPECT_EQ(hits[1].sortingOrder, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[static_cast<size_t>(i)].index, i);
    EXPECT_EQ(hits[0].module.Get(), upper.GetComponent<GraphicRaycaster>());
    // On an overlay canvas the world position is simply the screen position.
    EXPECT_EQ(glm::vec2(hits[0].worldPosition), Tap);

    // Appends: the caller decides when to clear.
    Events().RaycastAll({10, 10}, hits);
    // A miss adds nothing and leaves the earlier hits in place.
    EXPECT_EQ(hits.size(), 3u);
    Events().RaycastAll(Tap, hits);
    // The three old hits are still there and three new ones follow them.
    EXPECT_EQ(hits.size(), 6u);
}

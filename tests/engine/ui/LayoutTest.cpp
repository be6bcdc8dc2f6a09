/*
 * Checks where layout groups place their children and how large they make them. The Layout fixture
 * supplies a canvas with a 300 by 600 group, a test adds a layout component and children, and
 * BoxOf turns world corners into boxes that can be compared with hand-worked numbers. Boxes are
 * read only after a scene step or an immediate rebuild, so that earlier changes have been laid
 * out. The grid runs from a table of cases, and the last test asks LayoutUtility directly.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <array>

using namespace Engine;
using UiTest::UiFixture;

namespace {

// A child's box relative to its parent's upper-left corner: left, top (downwards), width, height.
struct Box {
    float left, top, width, height;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Box& b) {
        return os << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
    }
};

// Takes corner 0 as lower-left, 1 as upper-left and 2 as upper-right. Top is the parent's upper y
// minus the child's, which turns the upward axis into a downward distance. The child needs a
// rectangle as its parent, and neither may be rotated, since one coordinate is taken from each
// corner.
Box BoxOf(const RectTransform& child) {
    const auto& parent = *child.ParentRect();
    std::array<glm::vec3, 4> p, c;
    parent.GetWorldCorners(p);
    child.GetWorldCorners(c);
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

class Layout : public UiFixture {
public:
    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        SceneObject& g = MakeRect("Group", canvas->GetTransform());
        group = &Rect(g);
        group->SetAnchors({0, 1}, {0, 1});
        group->SetPivot({0, 1});
        group->SetSizeDelta({300, 600});
    }

    // The size is only the child's own wish: a group that controls a dimension overwrites it.
    // Children are laid out in the order of these calls.
    RectTransform& Child(const std::string& name, glm::vec2 size, Transform* parent = nullptr) {
        SceneObject& o = MakeRect(name, parent ? *parent : *group);
        o.AddComponent<Image>();
        Rect(o).SetSizeDelta(size);
        return Rect(o);
    }
};

} // namespace

TEST_F(Layout, AVerticalGroupStacksChildrenAndFollowsAddsRemovesAndResizes) {
    auto* column = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 20, 0});
    column->SetSpacing(5);
    // Heights stay the children's own 100, 50 and 80, while widths are still controlled: 300 less
    // a padding of 10 on both sides gives 280 instead of 50.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    RectTransform& a = Child("A", {50, 100});
    RectTransform& b = Child("B", {50, 50});
    RectTransform& c = Child("C", {50, 80});
    scene.Step();
    EXPECT_EQ(BoxOf(a), (Box{10, 20, 280, 100}));
    // Each top is the one before plus that child's height and the spacing: 20 + 100 + 5 = 125,
    // then 125 + 50 + 5 = 180, and for D 180 + 80 + 5 = 265.
    EXPECT_EQ(BoxOf(b), (Box{10, 125, 280, 50}));
    EXPECT_EQ(BoxOf(c), (Box{10, 180, 280, 80}));

    RectTransform& d = Child("D", {50, 40});
    scene.Step();
    EXPECT_EQ(BoxOf(d), (Box{10, 265, 280, 40}));

    a.SetSizeDelta({50, 200});
    scene.Step();
    // A's new height moves B to 20 + 200 + 5 = 225. C and then D arrive at the same 225 below, as
    // each becomes the second child still laid out.
    EXPECT_EQ(BoxOf(b).top, 225.0f);

    scene.Destroy(b.GetSceneObject());
    scene.Step();  // destroyed at the end of this frame
    scene.Step();
    EXPECT_EQ(BoxOf(c).top, 225.0f);

    c.GetSceneObject().SetActive(false);
    scene.Step();
    EXPECT_EQ(BoxOf(d).top, 225.0f);

    d.GetSceneObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    d.SetAnchoredPosition({7, -7});
    scene.Step();
    EXPECT_EQ(d.AnchoredPosition(), glm::vec2(7, -7)) << "an ignored child is left where it is";
}

TEST_F(Layout, AHorizontalGroupSharesSpareRoomByFlexibleSizes) {
    group->SetSizeDelta({1000, 100});
    auto* row = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildForceExpandWidth(false);
    row->SetChildAlignment(TextAnchor::MiddleLeft);
    RectTransform& a = Child("A", {0, 0});
    a.GetSceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform& b = Child("B", {0, 0});
    b.GetSceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(200);
    RectTransform& c = Child("C", {0, 0});
    auto* flexible = c.GetSceneObject().AddComponent<LayoutElement>();
    flexible->SetPreferredWidth(50);
    flexible->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_EQ(BoxOf(a), (Box{0, 0, 100, 100}));
    EXPECT_EQ(BoxOf(b), (Box{110, 0, 200, 100}));
    // Preferred widths and gaps take 100 + 200 + 50 + 2 * 10 = 370 of the 1000. C alone is
    // flexible and gets the other 630, so it is 680 wide and starts at 100 + 10 + 200 + 10 = 320.
    EXPECT_EQ(BoxOf(c), (Box{320, 0, 680, 100}));
    EXPECT_EQ(row->PreferredWidth(), 370.0f);
    // No child has a minimum width, so just the two gaps of 10 remain.
    EXPECT_EQ(row->MinWidth(), 20.0f);

    // Without flexible children the row is aligned in the spare room.
    flexible->SetFlexibleWidth(-1);
    row->SetChildAlignment(TextAnchor::MiddleRight);
    scene.Step();
    // Nobody takes the spare 1000 - 370 = 630 now, so it all lies to the left of A.
    EXPECT_EQ(BoxOf(a).left, 630.0f);
}

TEST_F(Layout, AFitterSizesItsGroupToTheContent) {
    auto* row = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({5, 5, 0, 0});
    row->SetSpacing(4);
    // Makes the children's own width of 100 count; an image without a sprite offers a preferred
    // width of 0.
    row->SetChildControlWidth(false);
    auto* fitter = group->GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child("A", {100, 10});
    Child("B", {100, 10});
    Child("C", {100, 10});
    scene.Step();
    EXPECT_EQ(group->RectSize().x, 5 + 100 + 4 + 100 + 4 + 100 + 5.0f);

    // A text offers its preferred size: 10 units a character at size 20.
    SceneObject& labelObject = MakeRect("Label", canvas->GetTransform());
    auto* label = labelObject.AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("four");
    auto* labelFitter = labelObject.AddComponent<ContentSizeFitter>();
    labelFitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    labelFitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scene.Step();
    EXPECT_EQ(Rect(labelObject).RectSize(), glm::vec2(40, 23));
    label->SetText("longer");
    scene.Step();
    EXPECT_EQ(Rect(labelObject).RectSize().x, 60.0f);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    float width;
    std::vector<glm::vec2> expected;  // left, top of each child
    float preferredHeight;
};

class GridTable : public Layout, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTable, PlacesCells) {
    const GridCase& g = GetParam();
    group->SetSizeDelta({g.width, 600});
    auto* grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(g.constraint);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(g.corner);
    grid->SetStartAxis(g.axis);
    std::vector<RectTransform*> cells;
    // The children start at 1 by 1, so a box of 100 by 50 can only come from the grid's cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(&Child("Cell" + std::to_string(i), {1, 1}));
    scene.Step();
    for (size_t i = 0; i < cells.size(); ++i) {
        const Box box = BoxOf(*cells[i]);
        EXPECT_EQ(glm::vec2(box.left, box.top), g.expected[i]) << "cell " << i;
        EXPECT_EQ(glm::vec2(box.width, box.height), glm::vec2(100, 50));
    }
    EXPECT_EQ(grid->PreferredHeight(), g.preferredHeight);
}

// Cells repeat every 110 across and 60 down, so two rows are 110 high and three are 170. A width
// of 215 holds two columns, 2 * 100 + 10 = 210, as a third would need 320. From the upper right
// the three columns still occupy 0 to 320 of the 330, with the first cell at 220.
INSTANTIATE_TEST_SUITE_P(
    Ui, GridTable,
    ::testing::Values(
        GridCase{"ThreeColumns", GridLayoutGroup::Constraint::FixedColumnCount, 5, GridLayoutGroup::Corner::UpperLeft,
                 GridLayoutGroup::Axis::Horizontal, 600, {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}, 110},
        GridCase{"ColumnsFromTheWidth", GridLayoutGroup::Constraint::Flexible, 5, GridLayoutGroup::Corner::UpperLeft,
                 GridLayoutGroup::Axis::Horizontal, 215, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}, 170},
        GridCase{"ThreeRowsDownFirst", GridLayoutGroup::Constraint::FixedRowCount, 5, GridLayoutGroup::Corner::UpperLeft,
                 GridLayoutGroup::Axis::Vertical, 600, {{0, 0}, {0, 60}, {0, 120}, {110, 0}, {110, 60}}, 170},
        GridCase{"FromTheUpperRight", GridLayoutGroup::Constraint::FixedColumnCount, 5,
                 GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, 330,
                 {{220, 0}, {110, 0}, {0, 0}, {220, 60}, {110, 60}}, 110}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, LayoutPriorityAndMinimumDecideWhatAChildOffers) {
    RectTransform& child = Child("Child", {0, 0});
    auto* element = child.GetSceneObject().AddComponent<LayoutElement>();
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(child), 0.0f) << "an image without a sprite offers nothing";
    element->SetPreferredWidth(80);
    element->SetMinWidth(120);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(child), 120.0f) << "never below the minimum";
    // A disabled element no longer counts, which leaves the image's own minimum of 0.
    element->SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetMinWidth(child), 0.0f);
}

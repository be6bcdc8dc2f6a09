/*
 * Opens each listed overlay template in the booted game and checks its geometry: parts lie within
 * their parents, siblings do not overlap and buttons can be tapped. CheckLayout walks the tree
 * from the view downwards, reduces rectangles to boxes and adds a line of text for each broken
 * rule. The test then compares that list with an empty one, so a failure prints all the problems
 * of a template together.
 */
#include "engine/ui/RectTransform.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "tests/game/ui/overlays/OverlayFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace OverlayTesting;
using Zorvex::Project::UI::OverlaysTemplates;

namespace {

struct Box {
    glm::vec2 min;
    glm::vec2 max;
};

// Uses two opposite corners, 0 as the lowest and 2 as the highest, and drops the depth. This
// describes the rectangle fully only while it is not rotated.
Box BoxOf(const Engine::RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// Half a unit of overlap is tolerated, so touching edges and rounding do not count. With a ending
// at x = 100, b starting at 99.8 is apart (99.8 < 99.5 is false), while b starting at 99 overlaps
// if the heights do too.
bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}

// Allows the inner box to stick out by up to half a unit on each side, for the same rounding
// reasons.
bool Inside(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
           inner.max.y <= outer.max.y + 0.5f;
}

// Every shown part lies inside its parent and apart from its shown siblings (the backdrop, which
// covers the whole view, aside); every button can be tapped. Writes what breaks that to `faults`.
void CheckLayout(const Engine::Transform& node, const TestSupport::UiDriver& ui, const std::string& path,
                 std::vector<std::string>& faults) {
    const auto* parentRect = dynamic_cast<const Engine::RectTransform*>(&node);
    std::vector<std::pair<std::string, Box>> shown;
    for (const Engine::Transform* child : node.Children()) {
        const Engine::SceneObject& object = child->GetSceneObject();
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(child);
        // Skipping a node also skips everything below it, so the children of a hidden part or of
        // the backdrop are not examined.
        if (!object.IsActiveInHierarchy() || !rect || object.Name() == "Backdrop") continue;
        const std::string name = path + "/" + object.Name();
        const Box box = BoxOf(*rect);
        if (parentRect && !Inside(box, BoxOf(*parentRect))) faults.push_back(name + " leaves its parent");
        // Compares with the siblings already passed, so each pair is tested once and reported
        // under the later one. Only siblings are compared, not parts from different branches.
        for (const auto& [other, otherBox] : shown)
            if (Overlap(box, otherBox)) faults.push_back(name + " overlaps " + other);
        shown.emplace_back(name, box);
        if (object.GetComponent<Engine::Button>() && !ui.Tappable(object)) faults.push_back(name + " cannot be tapped");
        CheckLayout(*child, ui, name, faults);
    }
}

struct LayoutCase {
    const char* path;
    const char* stack;
};

class OverlayLayoutTest : public OverlayFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OverlayLayoutTest, PartsStayApartInsideTheScreenAndEveryButtonCanBeTapped) {
    Boot();
    Zorvex::Tandrel::View* view = Open<Zorvex::Tandrel::View>(GetParam().stack, GetParam().path);
    ASSERT_NE(view, nullptr);
    testScene->Step();
    // The expected screen is 2048 by 1536 with its origin at a corner; the view's root is checked
    // here because CheckLayout starts with its children.
    const Box screen{{0, 0}, {2048, 1536}};
    const auto& rootRect = static_cast<const Engine::RectTransform&>(view->GetTransform());
    EXPECT_TRUE(Inside(BoxOf(rootRect), screen));
    std::vector<std::string> faults;
    CheckLayout(view->GetTransform(), ui, view->GetSceneObject().Name(), faults);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Templates, OverlayLayoutTest,
    ::testing::Values(LayoutCase{OverlaysTemplates::DriveResultsOverlayPath.data(), "Modals"},
                      LayoutCase{OverlaysTemplates::PracticeResultsOverlayPath.data(), "Modals"},
                      LayoutCase{OverlaysTemplates::InfoModalPath.data(), "Modals"},
                      LayoutCase{OverlaysTemplates::GenericConfirmOverlayPath.data(), "Modals"},
                      LayoutCase{AssetPaths::UI::LoadingOverlay.data(), "Modals"},
                      LayoutCase{AssetPaths::UI::RateMeOverlay.data(), "Overlays"},
                      LayoutCase{OverlaysTemplates::SurveyOverlayPath.data(), "Overlays"},
                      LayoutCase{OverlaysTemplates::NSFOverlayPath.data(), "Modals"},
                      LayoutCase{OverlaysTemplates::PlayerCardOverlayPath.data(), "Modals"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        // The case is named after the last part of the path. Without a slash, rfind gives npos,
        // adding 1 wraps to 0 and the whole path is used. GoogleTest needs these names to be
        // unique within the suite.
        const std::string path = info.param.path;
        return path.substr(path.rfind('/') + 1);
    });

} // namespace

/*
 * Builds the HUD parts that the tutorials share and returns pointers to them for an overlay view.
 * InstructionScreen makes one switched-off panel for each instruction, with a dialog, an optional
 * picture and an optional hint arrow. BuildTutorialHud gathers these panels, then adds the banner,
 * the buttons, the callout and the wipe under the same root. The caller must pass the returned
 * elements on, as nothing here keeps them.
 */
#include "game/games/tutorials/templates/TutorialHud.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/data/constants/AssetPaths.h"
#include "game/games/tutorials/TutorialSubScreen.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::Templates {

namespace {

using namespace UI::Build;

constexpr glm::vec2 DialogSize{1040.0f, 300.0f};
// Measured from the screen's bottom-right corner: 60 to the left and 60 up.
constexpr glm::vec2 DialogCorner{-60.0f, 60.0f};
// Past the right edge of the widest screen, and 300 more on the way out.
constexpr float DialogParkedX = 1300.0f;
constexpr float BannerHeight = 170.0f;
constexpr float BannerMiddleWidth = 980.0f;
constexpr float BannerSliceWidth = 150.0f;
constexpr Engine::Color DialogColor{0.07f, 0.10f, 0.20f, 0.9f};

std::shared_ptr<Engine::Sprite> SpriteAt(Engine::Scene& scene, std::string_view path) {
    return scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(path);
}

// Both points and the dialog share the anchor, pivot and size, so only their positions differ. The
// dialog starts at x = 1300, which puts its left edge 1300 - 1040 = 260 past the screen's right
// edge.
Engine::SceneObject& InstructionScreen(Engine::Scene& scene, Engine::Transform* parent, const std::string& name,
                                       const TutorialInstruction& instruction) {
    Engine::SceneObject& screen = Panel(scene, name, parent, Placement::Fill());
    Engine::Transform* s = &screen.GetTransform();
    TutorialSubScreen::Elements elements;
    elements.direction = TutorialSubScreen::Direction::Right;

    Engine::SceneObject& rest = Panel(scene, "RightPoint", s, {{1, 0}, {1, 0}, {1, 0}, DialogCorner, DialogSize});
    elements.rightPoint = &RectOf(rest);
    // The left point lies exactly on the right one, and the direction is fixed to Right.
    Engine::SceneObject& left = Panel(scene, "LeftPoint", s, {{1, 0}, {1, 0}, {1, 0}, DialogCorner, DialogSize});
    elements.leftPoint = &RectOf(left);

    // The dialog lets taps through to the field below it.
    Engine::Image& dialog = ImagePanel(scene, "Dialog", s, {{1, 0}, {1, 0}, {1, 0}, {DialogParkedX, DialogCorner.y}, DialogSize},
                                       DialogColor);
    dialog.SetRaycastTarget(false);
    elements.dialog = &RectOf(dialog.GetSceneObject());
    Engine::Transform* d = &dialog.GetTransform();
    // Without a picture the text starts 40 in from the dialog's left edge.
    float textLeft = 40.0f;
    if (!instruction.picture.empty()) {
        Engine::Image& picture = ImagePanel(scene, "Picture", d, Placement::At({0, 0.5f}, {30, 0}, {240, 240}), Palette::Text);
        picture.SetSprite(SpriteAt(scene, instruction.picture));
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        // The picture is 240 wide and starts at 30, so it ends at 270; the text begins 30 after
        // it.
        textLeft = 300.0f;
    }
    // The anchors stretch the text over the dialog, and the negative size takes the margins off.
    // With a picture the width is 1040 - 300 - 40 = 700, without one 1040 - 40 - 40 = 960.
    Engine::Text& text = Label(scene, "Text", d, {{0, 0}, {1, 1}, {0, 0.5f}, {textLeft, 0}, {-textLeft - 40.0f, -40.0f}},
                               instruction.text, 64, Engine::TextAnchor::MiddleLeft, Palette::Text);
    text.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Wrap);

    // An instruction without a hint leaves objectsToHide empty.
    if (instruction.hintAt) {
        Engine::Image& hint = ImagePanel(scene, "Hint", s, {{0, 0}, {0, 0}, {0.5f, 0.5f}, *instruction.hintAt, {200, 200}},
                                         Palette::Accent);
        hint.SetSprite(SpriteAt(scene, AssetPaths::Hud::Arrow));
        hint.SetRaycastTarget(false);
        // The arrow picture points right: turned to point down.
        hint.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        elements.objectsToHide.push_back(&hint.GetSceneObject());
    }
    screen.AddComponent<TutorialSubScreen>()->SetElements(elements);
    // Switched off only after the sub screen has its elements, so it is complete when it is first
    // shown.
    screen.SetActive(false);
    return screen;
}

} // namespace

BaseTutorialOverlayView::Elements BuildTutorialHud(Engine::Scene& scene, Engine::SceneObject& root,
                                                   std::span<const TutorialInstruction> screens) {
    Engine::Transform* r = &root.GetTransform();
    BaseTutorialOverlayView::Elements elements;

    Engine::SceneObject& instructions = Panel(scene, "Instructions", r, Placement::Fill());
    // All the screens go into this one list in the caller's order, whichever stage they belong to;
    // "Screen1" is index 0.
    for (size_t i = 0; i < screens.size(); ++i)
        elements.stage1TutorialScreens.push_back(
            &InstructionScreen(scene, &instructions.GetTransform(), "Screen" + std::to_string(i + 1), screens[i]));

    // The banner: a bar between two chevrons pointing in at it.
    Engine::SceneObject& banner = Panel(scene, "Banner", r,
                                        Placement::At({0.5f, 1.0f}, {0, -40},
                                                      {BannerMiddleWidth + 2 * BannerSliceWidth, BannerHeight}));
    Engine::Transform* b = &banner.GetTransform();
    Engine::Image& middle = ImagePanel(scene, "MiddleSlice", b, Placement::Centred({0, 0}, {BannerMiddleWidth, BannerHeight}),
                                       BaseTutorialOverlayView::DemonstrationMiddleColor);
    middle.SetRaycastTarget(false);
    // Makes one end of the banner; a facing of -1 mirrors the chevron, so one sprite serves both
    // sides.
    const auto slice = [&](const char* name, float x, float facing) -> Engine::Image& {
        Engine::Image& image = ImagePanel(scene, name, b, Placement::Centred({x, 0}, {BannerSliceWidth, BannerHeight}),
                                          BaseTutorialOverlayView::DemonstrationSliceColor);
        image.SetSprite(SpriteAt(scene, AssetPaths::Hud::Chevron));
        image.SetRaycastTarget(false);
        image.GetTransform().SetLocalScale({facing, 1.0f, 1.0f});
        return image;
    };
    // The chevron's centre is (980 + 150) / 2 = 565 from the middle. Its inner edge is then at 565
    // - 75 = 490, just where the 980 wide bar ends.
    const float sliceX = (BannerMiddleWidth + BannerSliceWidth) * 0.5f;
    Engine::Image& leftSlice = slice("LeftSlice", -sliceX, 1.0f);
    Engine::Image& rightSlice = slice("RightSlice", sliceX, -1.0f);
    // Made after the bar and the chevrons, and 40 narrower and 20 lower than the bar, which leaves
    // a margin around the words.
    Engine::Text& bannerText = Label(scene, "BannerText", b, Placement::Centred({0, 0}, {BannerMiddleWidth - 40, BannerHeight - 20}),
                                     std::string(BaseTutorialOverlayView::DEFAULT_BANNER_TEXT), 84);
    elements.bannerText = &bannerText;
    elements.leftSlice = &leftSlice;
    elements.rightSlice = &rightSlice;
    elements.middleSlice = &middle;

    elements.skipButton = &ButtonPanel(scene, "SkipButton", r, Placement::At({0, 1}, {36, -35}, {300, 160}), "SKIP",
                                       Palette::ButtonSecondary, 64);
    elements.pauseButton = &PlayNowHud::BuildPauseButton(scene, root);
    elements.playResultCallout = &PlayNowHud::BuildResultCallout(scene, root);
    // Made after the other parts so that the wipe lies above them; a part added to the root later
    // would come after it.
    elements.transitionEffect = &PlayNowHud::BuildTransitionEffect(scene, root);
    return elements;
}

} // namespace Zorvex::Project::Templates

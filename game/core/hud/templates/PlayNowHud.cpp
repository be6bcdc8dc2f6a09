/*
 * Assembles the in-game HUD in code: Build creates the pieces under a view root and returns
 * pointers to them in a Parts, which Wire then hands to the view. Local helpers make the repeated
 * pieces, and the public functions for single pieces are the same ones Build calls. The layout
 * flags decide which corner controls exist, and a running slot count places them, so the order of
 * the steps in the bottom-right corner matters. Pieces that appear later are built at once and
 * kept out of sight by a scale of 0, a transparent colour, an inactive object or a place off
 * screen.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/OnScreenJoystick.h"
#include "game/core/hud/PlayNowOverlayView.h"
#include "game/core/hud/PlayResultsCalloutHandler.h"
#include "game/core/hud/PlayTransitionHandler.h"
#include "game/core/hud/ScoreFlash.h"
#include "game/core/hud/TintableUISlice.h"
#include "game/core/hud/UIStatTracker.h"
#include "game/core/hud/templates/PlayNowHud.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/templates/PowersTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <array>
#include <string>

namespace Zorvex::Project {

namespace {

using namespace UI::Build;

constexpr Engine::Color TopBarColor{0.07f, 0.10f, 0.20f, 0.82f};
constexpr Engine::Color BoxColor{0.16f, 0.24f, 0.44f, 0.95f};
constexpr Engine::Color Clear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
// Boxes 440 wide at -560, 0 and 560 leave 120 units between neighbours.
constexpr float BoxSpacing = 560.0f;
// A box hangs 20 below the top of the 230 high bar, so a height of 190 leaves the same 20 under
// it.
constexpr glm::vec2 BoxSize{440.0f, 190.0f};
// The bottom corners: their distance from the edges, the joystick and the corner buttons (the size
// of the power button) and the gap between two of them.
constexpr float CornerInset = 90.0f;
// The size for the full HUD only; BuildJoystick takes its size from the caller.
constexpr float JoystickSize = 440.0f;
// The stick against the base.
constexpr float StickShare = 190.0f / 440.0f;
constexpr float CornerButtonSize = 280.0f;
// Used between two slots and also between the joystick and the direction button above it.
constexpr float CornerGap = 40.0f;

std::shared_ptr<Engine::Sprite> SpriteAt(Engine::Scene& scene, std::string_view path) {
    return scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(path);
}

// The animator goes on the same object as the handler that uses it, and the handler gets it
// through its SetElements.
Engine::Animator& AnimatorOn(Engine::Scene& scene, Engine::SceneObject& object, std::string_view controller) {
    return *object.AddComponent<Engine::Animator>(scene.Service<Engine::ResourceStore>().Load<Engine::AnimatorController>(controller));
}

// A stat box hanging from the top bar: the title above, the value below.
UIStatTracker& StatBox(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, float x,
                       const std::string& title) {
    Engine::Image& box = Plate(scene, name, parent, Placement::At({0.5f, 1.0f}, {x, -20.0f}, BoxSize), BoxColor);
    // The box only displays. As a raycast target it could be hit by a touch in the game, and
    // ChallengeLogicBase::PointIsOverUIButton would then take that touch for one on a button.
    box.SetRaycastTarget(false);
    Engine::Transform* b = &box.GetTransform();
    Engine::Text& titleText = Label(scene, "Title", b, Placement::At({0.5f, 1.0f}, {0, -12}, {420, 60}), title, 44,
                                    Engine::TextAnchor::MiddleCenter, Palette::Accent);
    // Stretched across the box less 120, so 440 - 120 = 320 wide with 60 free on each side; the
    // icon, at -50 from the area's left edge, uses the free strip on the left.
    Engine::SceneObject& valueArea = Panel(scene, "ValueArea", b, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-120, 100}});
    Engine::Text& value = Label(scene, "Value", &valueArea.GetTransform(), Placement::Fill(), "0", 84);
    // With the icon off the value's rect is only 50 wide, so all but the shortest values have to
    // draw past it.
    value.SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
    Engine::Image& icon = ImagePanel(scene, "Icon", &valueArea.GetTransform(), Placement::At({0, 0.5f}, {-50, 0}, {80, 80}),
                                     Palette::Text);
    icon.SetRaycastTarget(false);
    icon.SetSprite(SpriteAt(scene, "UI/Sprites/Icon_Ball"));
    auto* tracker = box.GetSceneObject().AddComponent<UIStatTracker>();
    tracker->SetElements({&titleText, &value, &icon});
    // Needs SetElements first. The title is already on the label; this call is for the flag, which
    // switches the icon off and centres the value. A game that wants the icon turns it on later.
    tracker->SetTitle(title, false);
    return *tracker;
}

// Shared by the callout's end pieces and the wipe's band, which differ only in place, size and
// colour.
Engine::Image& Chevron(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, glm::vec2 at,
                       glm::vec2 size, const Engine::Color& color) {
    Engine::Image& image = ImagePanel(scene, name, parent, Placement::Centred(at, size), color);
    image.SetSprite(SpriteAt(scene, AssetPaths::Hud::Chevron));
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

// The top bar of three stat boxes with the pause button in its right corner, the joystick in the
// bottom-left corner, the power button in the bottom-right and the snap button between them; in
// the middle the callout, the countdown and the stamps; the wipe and the flash over everything.
// Everything is anchored to an edge or kept within 560 units of the centre, so it fits a 16:9
// screen as well as 4:3.
PlayNowHud::Parts PlayNowHud::Build(Engine::Scene& scene, Engine::SceneObject& root, const Layout& layout) {
    Engine::Transform* r = &root.GetTransform();
    Parts parts;

    // Top bar.
    Engine::Image& topBar = ImagePanel(scene, "TopBar", r, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 230}}, TopBarColor);
    topBar.SetRaycastTarget(false);
    Engine::Transform* bar = &topBar.GetTransform();
    UIStatTracker& left = StatBox(scene, "LeftTracker", bar, -BoxSpacing, "SCORE");
    UIStatTracker& centre = StatBox(scene, "CenterTracker", bar, 0.0f, "ATTEMPTS");
    UIStatTracker& right = StatBox(scene, "RightTracker", bar, BoxSpacing, "MULTIPLIER");
    // The clock takes the centre box's place in timed games.
    Engine::Image& timerBox = Plate(scene, "TimerBox", bar, Placement::At({0.5f, 1.0f}, {0, -20}, BoxSize), BoxColor);
    // The box has the centre tracker's size and place (x 0, 20 below the top), so only one of the
    // two can show at a time. This one starts inactive, and the view gets both objects, as
    // scoreBox and timerBox, to swap them.
    timerBox.SetRaycastTarget(false);
    Label(scene, "Title", &timerBox.GetTransform(), Placement::At({0.5f, 1.0f}, {0, -12}, {420, 60}), "TIME", 44,
          Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Engine::Text& clock = Label(scene, "Clock", &timerBox.GetTransform(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {0, 100}}, "0:00", 84);
    timerBox.GetSceneObject().SetActive(false);
    // The two marks sit side by side, 80 either side of the middle, and hang over the bar's lower
    // edge: from 70 below it to 40 above.
    Engine::Image& completed = ImagePanel(scene, "Completed", bar, Placement::At({0.5f, 0}, {-80, -70}, {110, 110}),
                                          {0.35f, 0.85f, 0.35f, 1});
    completed.SetSprite(SpriteAt(scene, "UI/Sprites/Icon_Check"));
    Engine::Image& incomplete = ImagePanel(scene, "Incomplete", bar, Placement::At({0.5f, 0}, {80, -70}, {110, 110}),
                                           {0.9f, 0.2f, 0.2f, 1});
    incomplete.SetSprite(SpriteAt(scene, "UI/Sprites/Icon_Close"));
    completed.GetSceneObject().SetActive(false);
    incomplete.GetSceneObject().SetActive(false);

    // Score flash over the left box.
    Engine::SceneObject& flashObject = Panel(scene, "ScoreFlash", &left.GetTransform(), Placement::Fill());
    auto* flashImage = flashObject.AddComponent<Engine::Image>();
    // Alpha 0 keeps the flash unseen although its object stays active.
    flashImage->SetColor({1.0f, 0.95f, 0.6f, 0.0f});
    flashImage->SetRaycastTarget(false);
    auto* flash = flashObject.AddComponent<ScoreFlash>();
    // ScoreFlash gets both the animator and the image, which is why the image is added to the
    // panel first.
    flash->SetElements(&AnimatorOn(scene, flashObject, ScoreFlash::ControllerPath), flashImage);

    Engine::Button& pause = BuildPauseButton(scene, root);

    // Joystick, bottom-left; hidden until a game shows it.
    Engine::OnScreenJoystick* joystick = layout.joystick ? &BuildJoystick(scene, root, JoystickSize) : nullptr;

    // The bottom-right corner: two columns of slots from the edge in, two rows from the bottom up.
    // The power button (hidden until a power game shows it) takes the first.
    const float step = CornerButtonSize + CornerGap;
    // With a step of 280 + 40 = 320 the slots are (-90, 90), (-410, 90), (-90, 410) and (-410,
    // 410), measured from the bottom-right corner. At most three are used: power, kick and free
    // power.
    const std::array<glm::vec2, 4> slots{{{-CornerInset, CornerInset},
                                          {-CornerInset - step, CornerInset},
                                          {-CornerInset, CornerInset + step},
                                          {-CornerInset - step, CornerInset + step}}};
    size_t taken = 0;
    SpecialPowerButton* power = nullptr;
    if (layout.specialPowerButton) {
        // The button comes from its own template rather than from this builder. It stays null if
        // the template can't be loaded or instantiated or has no SpecialPowerButton.
        if (const Engine::TemplatePtr source =
                scene.Service<Engine::ResourceStore>().Load<Engine::Template>(PowersTemplates::SpecialPowerButtonPath))
            if (Engine::SceneObject* object = scene.Instantiate(source, r)) power = object->GetComponent<SpecialPowerButton>();
        // The slot counts as taken even when the button could not be made, so the other buttons
        // don't move.
        ++taken;
    }
    // Each call uses up the next slot, so the order of the calls below is the order of the buttons
    // in the corner.
    const auto cornerButton = [&](std::string_view name, const char* label) -> Engine::Button& {
        const glm::vec2 at = slots[taken++];
        return ButtonPanel(scene, std::string(name), r, Placement::At({1, 0}, at, {CornerButtonSize, CornerButtonSize}), label,
                           Palette::Button, 64);
    };
    // With the power button, KICK stands at (-410, 90) and FREE at (-90, 410); without it they
    // move down to (-90, 90) and (-410, 90).
    if (layout.kickButton) parts.kickButton = &cornerButton(KickButtonName, "KICK");
    if (layout.freePowerButton) parts.freePowerButton = &cornerButton(FreePowerButtonName, "FREE");
    // Has to follow the corner buttons, as the right button's height depends on how many slots are
    // taken. The left one stands at 90 + 440 + 40 = 570 above the joystick, or at 90 without it.
    if (layout.directionButtons) {
        // Each above what stands in its corner: the joystick, or the outer column of slots.
        const float leftY = layout.joystick ? CornerInset + JoystickSize + CornerGap : CornerInset;
        // The outer column is the first and third slot, so it is one button high for one or two
        // taken slots and two high for three. That gives 90 with none taken, 90 + 320 = 410 for
        // one or two and 90 + 640 = 730 for three.
        const float rightY = CornerInset + step * static_cast<float>(taken == 0 ? 0 : taken <= 2 ? 1 : 2);
        parts.leftButton = &ButtonPanel(scene, std::string(LeftButtonName), r,
                                        Placement::At({0, 0}, {CornerInset, leftY}, {CornerButtonSize, CornerButtonSize}), "<",
                                        Palette::Button, 120);
        parts.rightButton = &ButtonPanel(scene, std::string(RightButtonName), r,
                                         Placement::At({1, 0}, {-CornerInset, rightY}, {CornerButtonSize, CornerButtonSize}), ">",
                                         Palette::Button, 120);
    }

    // The layout has no flag for this button: it is in every HUD built here and starts out active.
    Engine::Button& snap = ButtonPanel(scene, "SnapButton", r, Placement::At({0.5f, 0}, {0, 110}, {420, 160}), "SNAP");

    PlayResultsCalloutHandler& callout = BuildResultCallout(scene, root);

    // Countdown, stamps and the blocker behind them.
    Engine::Image& blocker = ImagePanel(scene, "CountdownBlocker", r, Placement::Fill(), Dim);
    // The blocker keeps the raycast setting ImagePanel gives it, while the countdown and the
    // stamps over it turn theirs off.
    blocker.GetSceneObject().SetActive(false);
    // Has no sprite yet; the view gets the pictures for it separately, in countdownPictures.
    Engine::Image& countdown = ImagePanel(scene, "CountdownImage", r, Placement::Centred({0, 40}, {640, 384}), Palette::Text);
    countdown.SetRaycastTarget(false);
    countdown.SetPreserveAspect(true);
    // Hidden by scale alone: the object stays active, so showing it only takes a larger scale.
    countdown.GetTransform().SetLocalScale(glm::vec3(0.0f));
    // Unlike the countdown, a stamp is hidden twice, by scale and by being inactive, so it needs
    // both undone to show.
    auto stamp = [&](const std::string& name, std::string_view picture) -> Engine::Image& {
        Engine::Image& image = ImagePanel(scene, name, r, Placement::Centred({0, 40}, {1200, 400}), Palette::Text);
        image.SetSprite(SpriteAt(scene, picture));
        // The picture keeps its own proportions inside the 1200 by 400 rect instead of being
        // stretched to it.
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        image.GetTransform().SetLocalScale(glm::vec3(0.0f));
        image.GetSceneObject().SetActive(false);
        return image;
    };
    Engine::Image& timesUp = stamp("TimesUp", AssetPaths::Hud::TimesUp);
    Engine::Image& gameOver = stamp("GameOver", AssetPaths::Hud::GameOver);

    Engine::Image& indicator = ImagePanel(scene, "OnScreenIndicator", r, Placement::Centred({0, 0}, {120, 120}), Palette::Accent);
    indicator.SetSprite(SpriteAt(scene, AssetPaths::Hud::Arrow));
    indicator.SetRaycastTarget(false);
    // Inactive until there is something to point at.
    indicator.GetSceneObject().SetActive(false);

    PlayTransitionHandler& wipe = BuildTransitionEffect(scene, root);

    // The pointers refer to objects that live in the scene under the root, so a Parts must not be
    // used after the root is gone. The joystick and the power button may be null here; the other
    // elements set below are not.
    BaseGameOverlayView::Elements& elements = parts.base;
    elements.resultCallout = &callout;
    elements.transitionEffect = &wipe;
    elements.scoreFlash = flash;
    elements.specialPowerButton = power;
    elements.pauseButton = &pause;
    elements.topBar = &RectOf(topBar.GetSceneObject());
    elements.joystick = joystick;
    elements.snapButton = &snap;
    PlayNowOverlayView::Elements& timed = parts.timed;
    timed.countdownBlocker = &blocker;
    timed.countdownImage = &countdown;
    // Ordered so that the index is the number on the picture: 0 is Go, then 1, 2 and 3. A
    // countdown therefore runs through the list backwards.
    timed.countdownPictures = {SpriteAt(scene, AssetPaths::Hud::CountdownGo), SpriteAt(scene, AssetPaths::Hud::Countdown1),
                               SpriteAt(scene, AssetPaths::Hud::Countdown2), SpriteAt(scene, AssetPaths::Hud::Countdown3)};
    timed.timesUpImage = &timesUp;
    timed.gameOverImage = &gameOver;
    // The same box as centerTracker below, given here as a plain object so that it can be switched
    // against timerBox.
    timed.scoreBox = &centre.GetSceneObject();
    timed.timerBox = &timerBox.GetSceneObject();
    timed.centreText = &clock;
    timed.onScreenIndicator = &indicator;
    timed.leftTracker = &left;
    timed.centerTracker = &centre;
    timed.rightTracker = &right;
    timed.completed = &completed;
    timed.incomplete = &incomplete;
    return parts;
}

// At 35 below the top and 160 high it ends at 195, which centres it in the 230 high top bar (35 +
// 160 + 35).
Engine::Button& PlayNowHud::BuildPauseButton(Engine::Scene& scene, Engine::SceneObject& root) {
    // Its anchored x is its resting place, so sliding it out and back keeps it in its corner.
    Engine::Button& pause = ButtonPanel(scene, "PauseButton", &root.GetTransform(), Placement::At({1, 1}, {-36, -35}, {160, 160}),
                                        "II", Palette::Button, 72);
    // Escape or B, and a controller's Start, pause the game.
    pause.AddShortcut(BackShortcut);
    // A second shortcut beside the back one; either of them works the button.
    pause.AddShortcut("Pause");
    return pause;
}

// The stick keeps its share of the base at every size: a base of 440 gives a stick of 190, one of
// 220 a stick of 95.
Engine::OnScreenJoystick& PlayNowHud::BuildJoystick(Engine::Scene& scene, Engine::SceneObject& root, float size) {
    Engine::Image& base = ImagePanel(scene, "Joystick", &root.GetTransform(),
                                     Placement::At({0, 0}, {CornerInset, CornerInset}, {size, size}), {1, 1, 1, 0.55f});
    base.SetSprite(SpriteAt(scene, AssetPaths::Hud::JoystickBase));
    const float stickSize = size * StickShare;
    Engine::Image& stick = ImagePanel(scene, "Stick", &base.GetTransform(), Placement::Centred({0, 0}, {stickSize, stickSize}),
                                      {1, 1, 1, 0.9f});
    stick.SetSprite(SpriteAt(scene, AssetPaths::Hud::JoystickStick));
    auto* joystick = base.GetSceneObject().AddComponent<Engine::OnScreenJoystick>();
    // Both images have to exist by now, and the component sits on the base, so the base's rect is
    // also the joystick's.
    joystick->SetGraphics(&base, &stick);
    // The stick is a child of the base, so a scale of 0 here hides both. Showing the joystick
    // means scaling this object back up, not activating it.
    base.GetTransform().SetLocalScale(glm::vec3(0.0f));
    return *joystick;
}

// Chevrons either side of the text.
PlayResultsCalloutHandler& PlayNowHud::BuildResultCallout(Engine::Scene& scene, Engine::SceneObject& root) {
    // Two levels: the outer object holds the handler and the animator at normal scale, while the
    // banner inside holds everything visible.
    Engine::SceneObject& calloutObject = Panel(scene, "ResultCallout", &root.GetTransform(), Placement::Centred({0, 120}, {1500, 280}));
    Engine::SceneObject& banner = Panel(scene, "Banner", &calloutObject.GetTransform(), Placement::Fill());
    // The whole callout starts hidden through this one scale; the handler gets the banner's
    // transform along with the other elements.
    banner.GetTransform().SetLocalScale(glm::vec3(0.0f));
    Engine::Transform* bn = &banner.GetTransform();
    Engine::Image& middle = ImagePanel(scene, "MiddleChevron", bn, Placement::Centred({0, 0}, {1100, 220}),
                                       PlayResultsCalloutHandler::NormalColor);
    middle.SetRaycastTarget(false);
    // One end piece: a holder with a chevron and a plain filler on its middle. Both start in
    // NormalColor like the middle band, so the banner looks like one shape.
    auto slice = [&](const std::string& name, float x) -> TintableUISlice& {
        Engine::SceneObject& holder = Panel(scene, name, bn, Placement::Centred({x, 0}, {220, 260}));
        Chevron(scene, "Slice", &holder.GetTransform(), {0, 0}, {220, 260}, PlayResultsCalloutHandler::NormalColor);
        Engine::Image& filler = ImagePanel(scene, "Filler", &holder.GetTransform(), Placement::Centred({0, 0}, {120, 150}),
                                           PlayResultsCalloutHandler::NormalColor);
        filler.SetRaycastTarget(false);
        // Goes on the holder, not on either image, so the callout handler deals with one object
        // for each side.
        return *holder.AddComponent<TintableUISlice>();
    };
    // A slice 220 wide at 640 covers 530 to 750. It overlaps the middle band, which ends at 550,
    // by 20 units so that no gap shows, and it ends at the edge of the 1500 wide callout.
    TintableUISlice& leftChevron = slice("LeftChevron", -640.0f);
    TintableUISlice& rightChevron = slice("RightChevron", 640.0f);
    // 1060 wide in a band of 1100, which keeps long text 20 units clear of each end. It starts
    // empty.
    Engine::Text& calloutText = Label(scene, "CalloutText", bn, Placement::Centred({0, 0}, {1060, 200}), "", 120,
                                      Engine::TextAnchor::MiddleCenter, Palette::Text);
    auto* callout = calloutObject.AddComponent<PlayResultsCalloutHandler>();
    callout->SetElements({&calloutText, &leftChevron, &rightChevron, &middle,
                          &AnimatorOn(scene, calloutObject, PlayResultsCalloutHandler::ControllerPath), bn});
    return *callout;
}

// A band of chevrons in the team's two colours, parked off the right edge.
PlayTransitionHandler& PlayNowHud::BuildTransitionEffect(Engine::Scene& scene, Engine::SceneObject& root) {
    Engine::SceneObject& wipeObject = Panel(scene, "TransitionEffect", &root.GetTransform(), Placement::Fill());
    // Only the sweep is set off to the side. Its parent fills the screen and stays put, so
    // positions of the sweep are measured from the middle of the screen.
    Engine::SceneObject& sweep = Panel(scene, "Sweep", &wipeObject.GetTransform(),
                                       Placement::Centred({PlayTransitionHandler::SweepOffset, 0}, {2600, 1600}));
    PlayTransitionHandler::Elements wipeElements;
    // A solid band under the chevrons, so nothing of the field shows between them at the cover.
    Engine::Image& backing = ImagePanel(scene, "Backing", &sweep.GetTransform(), Placement::Fill(), Palette::Panel);
    backing.SetRaycastTarget(false);
    // Listed with the primary chevrons so that it takes their colour when the view tints them.
    wipeElements.primaryChevrons.push_back(&backing);
    for (int i = 0; i < 5; ++i) {
        // The centres are -1040, -520, 0, 520 and 1040. Each chevron is 640 wide, so neighbours
        // overlap by 120, and the row covers -1360 to 1360, a little more than the sweep's 2600.
        const float x = -1040.0f + 520.0f * static_cast<float>(i);
        // Chevrons 0, 2 and 4 are primary, 1 and 3 secondary, so both ends of the band have the
        // primary colour.
        const bool primary = i % 2 == 0;
        Engine::Image& chevron = Chevron(scene, "Chevron" + std::to_string(i), &sweep.GetTransform(), {x, 0}, {640, 1600},
                                         primary ? Palette::Panel : Palette::Button);
        (primary ? wipeElements.primaryChevrons : wipeElements.secondaryChevrons).push_back(&chevron);
    }
    auto* wipe = wipeObject.AddComponent<PlayTransitionHandler>();
    wipeElements.animator = &AnimatorOn(scene, wipeObject, PlayTransitionHandler::ControllerPath);
    wipeElements.sweep = &RectOf(sweep);
    // Comes last, when both chevron lists, the animator and the sweep are filled in.
    wipe->SetElements(wipeElements);
    return *wipe;
}

// The left, right, kick and free power buttons are not passed on; a game's view has to take those
// from the Parts itself.
void PlayNowHud::Wire(PlayNowOverlayView& view, const Parts& parts) {
    view.SetElements(parts.base);
    view.SetTimedElements(parts.timed);
}

} // namespace Zorvex::Project

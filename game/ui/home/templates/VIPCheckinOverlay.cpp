/*
 * Builds the daily check-in overlay: a panel with a title, pictures, a reward text, a close button
 * and a swipe bar. The bar holds a cover, a hint, an end marker and a handle, and the swipe input
 * component sits on the handle itself. Input is wired to the marker first, then the overlay
 * component on the root receives the input along with the parts it drives. Positions inside the
 * bar are relative to the bar, not to the panel.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/home/CheckinSwipeInput.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/home/templates/HomeBuilders.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI::HomeBuilders {

using Build::Palette;
using Build::Placement;

Engine::SceneObject& BuildVIPCheckinOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = Build::ViewRoot(scene, "VIPCheckinOverlay");
    Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Build::Plate(scene, "Panel", &root.GetTransform(), Placement::Centred({0, 0}, {1300, 860}),
                                        Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();

    Build::Label(scene, "Title", p, Placement::Centred({0, 330}, {760, 110}), "DAILY CHECK-IN", 72, Engine::TextAnchor::MiddleCenter,
                 Palette::Accent);
    Build::Picture(scene, "Gift", p, Placement::Centred({-520, 300}, {150, 150}), AssetPaths::Interface::IconGift, Palette::Gold);
    Build::Picture(scene, "Coins", p, Placement::Centred({-420, 160}, {170, 170}), AssetPaths::Interface::CoinStack);
    // The text is only a starting value; the overlay component gets this label through
    // SetRewardText below.
    Engine::Text& reward = Build::Label(scene, "RewardText", p, Placement::Centred({60, 160}, {760, 150}), "0 COINS", 104);
    // Anchored to the panel's top right corner and set 24 in from both edges, so it keeps its
    // corner if the panel's size changes.
    Engine::Button& close = Build::ButtonPanel(scene, "CloseButton", p, Placement::At({1, 1}, {-24, -24}, {220, 100}), "CLOSE",
                                               Palette::ButtonSecondary, 40);

    // The bar: the handle slides from its left end to the end marker; the cover hides the part
    // still to swipe.
    Engine::Image& roller = Build::Plate(scene, "SwipeRoller", p, Placement::Centred({0, -120}, {1000, 180}), Palette::PanelLight);
    Engine::Transform* bar = &roller.GetTransform();
    Engine::Image& cover = Build::ImagePanel(scene, "SwipeCover", bar, Placement::Fill(), Palette::Button);
    // The cover spans the whole bar, so it must let presses through to the handle.
    cover.SetRaycastTarget(false);
    cover.SetType(Engine::Image::Type::Filled);
    cover.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // Filling from the right means a smaller fill amount uncovers the bar from the left, the way
    // the handle travels: at 0.25 only the right quarter, 250 of the 1000 units, is still covered.
    cover.SetFillOrigin(Engine::Image::OriginRightOrTop);
    Build::Label(scene, "Hint", bar, Placement::Inset(10.0f), "SWIPE TO CLAIM", 52, Engine::TextAnchor::MiddleCenter,
                 Palette::TextDark);
    // A marker without size, 90 in from the bar's right end. That is half the handle's width of
    // 180, so a handle centred on it ends flush with the bar: 910 + 90 = 1000. Change the handle's
    // width and this inset has to follow.
    Engine::SceneObject& edge = Build::Panel(scene, "DragRightEdge", bar, Placement::At({1, 0.5f}, {-90, 0}, {0, 0}));
    // Anchored to the middle of the bar's left end with its centre at 90, so its left edge starts
    // at 0. From there to the marker at 910 the centre has 820 units to travel.
    Engine::Image& handle = Build::Plate(scene, "SwipeHandle", bar, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {180, 180}},
                                         Palette::Text);
    Build::Picture(scene, "Arrow", &handle.GetTransform(), Placement::Inset(36.0f), AssetPaths::Interface::IconPlay, Palette::Button);
    auto* input = handle.GetSceneObject().AddComponent<CheckinSwipeInput>();
    input->SetDragRightEdge(&edge.GetTransform());
    Build::Label(scene, "Footer", p, Placement::Centred({0, -320}, {1100, 90}), "COME BACK EVERY DAY FOR MORE COINS", 40);

    auto* overlay = root.AddComponent<VIPCheckinOverlay>();
    overlay->SetRewardText(&reward);
    overlay->SetCloseButton(&close);
    overlay->SetSwipeRoller(&roller.GetSceneObject());
    overlay->SetSwipeCover(&cover);
    overlay->SetSwipeInput(input);
    return root;
}

} // namespace Zorvex::Project::UI::HomeBuilders

/*
 * Builds the developer overlay's scene tree in code: a backdrop, a 1500 by 1300 panel and two
 * columns of controls under a title. The buttons are collected in a DevDebugOverlay::Buttons
 * struct as they are made, then handed to the component at the end with the drop-down and the date
 * field. No click listener is attached here, so what a button does is decided by the code that
 * receives these pointers.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/menus/DevDebugOverlay.h"
#include "game/ui/menus/templates/MenusBuild.h"
#include "game/ui/menus/templates/MenusTemplates.h"

namespace Zorvex::Project::UI {

using namespace Build;

Engine::SceneObject& MenusTemplates::BuildDevDebugOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "DevDebugOverlay");
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = ImagePanel(scene, "Panel", top, Placement::Centred({0, 0}, {1500, 1300}), Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();

    Label(scene, "Title", p, Placement::Centred({0, 550}, {900, 120}), "DEVELOPER", 80);
    DevDebugOverlay::Buttons buttons;
    buttons.close = &CloseButton(scene, p, Placement::At({1.0f, 1.0f}, {-40, -40}, {120, 120}));

    // With a width of 600, columns centred at -340 and 340 leave a gap of 80 between them and 110
    // to the panel's sides. The button rows step down by 170: 350, 180, 10, -160.
    const glm::vec2 wide{600, 120};
    buttons.decrementWeek = &ButtonPanel(scene, "PreviousWeek", p, Placement::Centred({-340, 350}, wide), "PREVIOUS WEEK");
    buttons.incrementWeek = &ButtonPanel(scene, "NextWeek", p, Placement::Centred({340, 350}, wide), "NEXT WEEK");
    buttons.decrementCoins = &ButtonPanel(scene, "RemoveCoins", p, Placement::Centred({-340, 180}, wide), "-100 COINS");
    buttons.incrementCoins = &ButtonPanel(scene, "AddCoins", p, Placement::Centred({340, 180}, wide), "+100 COINS");

    Engine::Dropdown& challenges = DropdownPanel(scene, "ChallengeDropdown", p, Placement::Centred({-340, 10}, wide));
    buttons.selectChallenge = &ButtonPanel(scene, "SelectChallenge", p, Placement::Centred({340, 10}, wide), "SELECT CHALLENGE");
    buttons.clearCurrentWeeklyChallenge =
        &ButtonPanel(scene, "ClearWeekHistory", p, Placement::Centred({-340, -160}, wide), "CLEAR WEEK HISTORY",
                     Palette::ButtonSecondary, 44);
    buttons.resetOutfits = &ButtonPanel(scene, "ResetOutfits", p, Placement::Centred({340, -160}, wide), "RESET OUTFITS",
                                        Palette::ButtonSecondary, 44);

    Label(scene, "DateLabel", p, Placement::Centred({-340, -340}, wide), "GAME CLOCK DATE", 48);
    Engine::InputField& date = InputFieldPanel(scene, "DateField", p, Placement::Centred({340, -340}, wide), "yyyy-MM-dd HH:mm");
    Label(scene, "DateHint", p, Placement::Centred({0, -500}, {1300, 100}),
          "Type a date as yyyy-MM-dd (optionally with HH:mm) and press Return", 36);

    // The component sits on the root, so the returned object carries both the tree and its view.
    // It is wired last, when the pieces it points to exist.
    auto* overlay = root.AddComponent<DevDebugOverlay>();
    overlay->SetButtons(buttons);
    overlay->SetSelectChallengeDropdown(&challenges);
    overlay->SetDateInputField(&date);
    return root;
}

} // namespace Zorvex::Project::UI

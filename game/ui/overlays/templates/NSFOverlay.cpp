/*
 * Builds the dialog that sets a price beside the player's coin balance, with fixed captions on the
 * left and the two amounts on the right. The component gets the amounts and the button.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/overlays/templates/OverlaysTemplates.h"
#include "game/ui/templates/UiBuild.h"
#include "game/ui/overlays/NSFOverlay.h"

namespace Zorvex::Project::UI {

Engine::SceneObject& OverlaysTemplates::BuildNSFOverlay(Engine::Scene& scene) {
    using namespace Build;
    Engine::SceneObject& root = ViewRoot(scene, "NSFOverlay");
    Engine::Transform& panel = DialogPanel(scene, root, 1100, 800);
    Label(scene, "Title", &panel, Placement::Centred({0, 290}, {1000, 120}), "NOT ENOUGH COINS", 80);
    Label(scene, "PriceCaption", &panel, Placement::Centred({-250, 110}, {450, 110}), "PRICE", 56);
    // Spans x 25 to 475, while its caption ends at -25, which leaves a gap of 50. The "0" is the
    // starting text.
    Engine::Text& price = Label(scene, "Price", &panel, Placement::Centred({250, 110}, {450, 110}), "0", 72,
                                Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Label(scene, "BalanceCaption", &panel, Placement::Centred({-250, -40}, {450, 110}), "YOUR COINS", 56);
    Engine::Text& balance = Label(scene, "Balance", &panel, Placement::Centred({250, -40}, {450, 110}), "0", 72,
                                  Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Engine::Button& okay = ButtonPanel(scene, "Okay", &panel, Placement::Centred({0, -260}, {400, 130}), "OKAY");
    // Price and balance have the same type, so swapping them would still compile and would
    // exchange the two amounts.
    root.AddComponent<NSFOverlay>()->SetParts(&price, &balance, &okay);
    return root;
}

} // namespace Zorvex::Project::UI

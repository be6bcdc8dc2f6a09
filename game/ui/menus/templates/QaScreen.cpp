/*
 * Builds the QA screen's scene tree: a full page with a back button and a title, a row for the
 * test date and a row for the coins. Each row pairs an input field with the button that applies
 * it, and the date row adds one for returning to today. The fields and row buttons are handed to
 * the QaScreen component, which is added last.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/controls/BackButton.h"
#include "game/ui/menus/QaScreen.h"
#include "game/ui/menus/templates/MenusBuild.h"
#include "game/ui/menus/templates/MenusTemplates.h"

namespace Zorvex::Project::UI {

using namespace Build;

Engine::SceneObject& MenusTemplates::BuildQaScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "QaScreen");
    Engine::Transform* top = &root.GetTransform();
    Engine::Image& page = ImagePanel(scene, "Page", top, Placement::Fill(), Palette::Panel);
    Engine::Transform* p = &page.GetTransform();

    Engine::Button& back = ButtonPanel(scene, "Back", p, Placement::At({0.0f, 1.0f}, {60, -60}, {220, 110}), "BACK");
    // Going back is left to this component on the button's own object; the screen is given no
    // pointer to the button.
    back.GetSceneObject().AddComponent<Controls::BackButton>();
    Label(scene, "Title", p, Placement::At({0.5f, 1.0f}, {0, -60}, {1000, 120}), "QA SETTINGS", 80);

    // The date row runs from -900, the label's left edge, to 930, the right edge of "TODAY", so
    // the page must be at least 1860 wide to show it all.
    Label(scene, "DateLabel", p, Placement::Centred({-700, 220}, {400, 110}), "TEST DATE", 52, Engine::TextAnchor::MiddleLeft);
    Engine::InputField& date = InputFieldPanel(scene, "DateField", p, Placement::Centred({-130, 220}, {620, 110}), "yyyy-MM-dd");
    // The pattern yyyy-MM-dd is 4 + 1 + 2 + 1 + 2 = 10 characters, so a full date just fits and a
    // time of day does not.
    date.SetCharacterLimit(10);
    Engine::Button& setDate = ButtonPanel(scene, "SetDate", p, Placement::Centred({400, 220}, {340, 110}), "SET DATE");
    Engine::Button& today = ButtonPanel(scene, "ResetDate", p, Placement::Centred({780, 220}, {300, 110}), "TODAY",
                                        Palette::ButtonSecondary);

    Label(scene, "CoinsLabel", p, Placement::Centred({-700, -20}, {400, 110}), "COINS", 52, Engine::TextAnchor::MiddleLeft);
    Engine::InputField& coins = InputFieldPanel(scene, "CoinsField", p, Placement::Centred({-130, -20}, {620, 110}), "0");
    // The "0" above is only the placeholder: the field itself starts empty, so the code reading it
    // has to expect empty text.
    coins.SetContentType(Engine::InputField::ContentType::IntegerNumber);
    Engine::Button& setCoins = ButtonPanel(scene, "SetCoins", p, Placement::Centred({400, -20}, {340, 110}), "SET COINS");

    auto* screen = root.AddComponent<QaScreen>();
    screen->SetDateTimeField(&date);
    screen->SetDateTimeSetButton(&setDate);
    screen->SetDateTimeResetButton(&today);
    screen->SetCurrencyField(&coins);
    screen->SetCurrencySetButton(&setCoins);
    return root;
}

} // namespace Zorvex::Project::UI

/*
 * Builds the menu overlay's scene tree: a side menu with one button per navigation entry, a
 * developers' button at the lower right and a hidden question that covers the screen. Each
 * navigation button also carries a grid item holding its section name, and the grid takes the
 * buttons' common parent as its content area. The MenuOverlay component on the root receives the
 * close, terms, privacy and preference buttons, the grid and the developers' panel. No click
 * listener is attached here.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ui/controls/ButtonGridControlItem.h"
#include "game/ui/controls/GridControl.h"
#include "game/ui/menus/MenuOverlay.h"
#include "game/ui/menus/templates/MenusTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <array>
#include <string>

namespace Zorvex::Project::UI {

namespace {

using namespace Build;

// The section names the button's scene object and becomes the item's data, while the label is only
// shown: "Character" reads "MY ROOM". A label can therefore change freely, but a section must
// match what reads the data. The array below states its size by hand: an extra entry does not
// compile until the 9 is raised, and a size raised without an entry leaves null pointers.
struct NavEntry {
    const char* section;  // the item's data
    const char* label;
};

// The sections with a target, top to bottom; "Settings" (the QA screen) shows in development
// builds only.
constexpr std::array<NavEntry, 9> NavEntries{{
    {"Home", "HOME"},
    {"Team", "MY TEAM"},
    {"Character", "MY ROOM"},
    {"Passing", "PASSING"},
    {"Rushing", "RUSHING"},
    {"Kicking", "KICKING"},
    {"ThrowingAccuracy", "THROWING ACCURACY"},
    {"Interception", "INTERCEPTION"},
    {"Settings", "QA SETTINGS"},
}};

// An item is 100 high and the pitch is 116, so 16 stays free between neighbours. The first item
// starts 180 below the top, which clears the title and the close button, as they end at 140 and
// 160.
constexpr float SideWidth = 700.0f;
constexpr float ItemHeight = 100.0f;
constexpr float ItemPitch = 116.0f;
constexpr float FirstItemTop = 180.0f;

} // namespace

Engine::SceneObject& MenusTemplates::BuildMenuOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "MenuOverlay");
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Backdrop);

    // The side menu down the left edge.
    Engine::Image& side = ImagePanel(scene, "Side", top, {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {SideWidth, 0}}, Palette::Panel);
    Engine::Transform* sideT = &side.GetTransform();
    Label(scene, "Title", sideT, Placement::At({0.0f, 1.0f}, {40, -40}, {460, 100}), "MENU", 72, Engine::TextAnchor::MiddleLeft);
    Engine::Button& close = CloseButton(scene, sideT, Placement::At({1.0f, 1.0f}, {-40, -40}, {120, 120}));

    Engine::SceneObject& gridObject = Panel(scene, "NavGrid", sideT, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Engine::SceneObject& content = Panel(scene, "Content", &gridObject.GetTransform(), Placement::Fill());
    for (size_t i = 0; i < NavEntries.size(); ++i) {
        const NavEntry& entry = NavEntries[i];
        // Offsets are negative because the items hang from the top edge: entry 0 lies at -180 and
        // entry 8 at -(180 + 116 * 8) = -1108, so the list ends 1208 below the top. The width of
        // -80 is relative to the stretched parent, which gives 620 of the 700.
        const float y = -(FirstItemTop + ItemPitch * static_cast<float>(i));
        Engine::Button& button = ButtonPanel(scene, entry.section, &content.GetTransform(),
                                             {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, y}, {-80, ItemHeight}}, entry.label,
                                             Palette::ButtonSecondary, 44);
        auto* item = button.GetSceneObject().AddComponent<Controls::ButtonGridControlItem>();
        item->SetSelectableElement(&button);
        item->SetDescriptionText(ButtonLabel(button));
        item->SetData(entry.section);
    }
    auto* grid = gridObject.AddComponent<Controls::GridControl>();
    grid->SetContentArea(&RectOf(content));

    Engine::Button& terms = ButtonPanel(scene, "Terms", sideT, Placement::At({0.0f, 0.0f}, {40, 40}, {300, 90}), "TERMS",
                                        Palette::PanelLight, 36);
    Engine::Button& privacy = ButtonPanel(scene, "Privacy", sideT, Placement::At({1.0f, 0.0f}, {-40, 40}, {300, 90}), "PRIVACY",
                                          Palette::PanelLight, 36);
    // ButtonLabel can return null, so the colour is set only where there is a label.
    for (Engine::Button* b : {&terms, &privacy})
        if (Engine::Text* label = ButtonLabel(*b)) label->SetColor(Palette::Text);

    // Developers' tools, to the right of the menu.
    Engine::SceneObject& qa = Panel(scene, "QaSettings", top, Placement::At({1.0f, 0.0f}, {-60, 60}, {720, 140}));
    Engine::Button& clearPrefs = ButtonPanel(scene, "ClearPrefs", &qa.GetTransform(), Placement::Fill(),
                                             "CLEAR ALL PREFERENCES AND QUIT", Engine::Color(0.85f, 0.22f, 0.18f, 1.0f), 36);

    Engine::Image& confirm = ImagePanel(scene, "ClearPrefsConfirm", top, Placement::Fill(), Palette::Backdrop);
    // The question starts hidden. The overlay gets this object together with its two buttons, so
    // it can show the question and take the answer.
    confirm.GetSceneObject().SetActive(false);
    Engine::Image& box = Plate(scene, "Box", &confirm.GetTransform(), Placement::Centred({0, 0}, {1100, 560}), Palette::Panel);
    Label(scene, "Question", &box.GetTransform(), Placement::Centred({0, 110}, {1000, 240}),
          "Delete every saved preference and quit the game?", 52);
    Engine::Button& yes = ButtonPanel(scene, "Yes", &box.GetTransform(), Placement::Centred({-250, -160}, {420, 120}),
                                      "YES, CLEAR AND QUIT", Engine::Color(0.85f, 0.22f, 0.18f, 1.0f), 40);
    Engine::Button& no = ButtonPanel(scene, "No", &box.GetTransform(), Placement::Centred({250, -160}, {420, 120}), "NO");

    auto* overlay = root.AddComponent<MenuOverlay>();
    overlay->SetCloseButton(&close);
    overlay->SetTermsButton(&terms);
    overlay->SetPrivacyButton(&privacy);
    overlay->SetClearPrefsButton(&clearPrefs);
    overlay->SetClearPrefsConfirm(&confirm.GetSceneObject(), &yes, &no);
    // The grid is passed rather than the single buttons; a section is told apart by its item's
    // data.
    overlay->SetNavButtonGrid(grid);
    overlay->SetQaSettings(&qa);
    return root;
}

} // namespace Zorvex::Project::UI

/*
 * Builds the object tree of the look selection in code: title, back and continue buttons, two
 * character tiles with 3D previews, and a skin and a hair panel. Small builders make the parts and
 * hand back what the screen needs, and the main builder passes these to the screen through its
 * setters once they exist. The swatch grids start empty; the screen receives the swatch template
 * along with each grid.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "game/avatar/firstrun/FTUXCharacterButton.h"
#include "game/avatar/firstrun/FTUXGenderSelectionScreen.h"
#include "game/avatar/firstrun/FTUXSkinToneButton.h"
#include "game/avatar/firstrun/templates/FirstRunBuilders.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/spawners/CostumePreviewButton.h"
#include "game/ui/templates/UiBuild.h"

#include <memory>
#include <string>

namespace Zorvex::Project::FirstRunBuilders {

namespace {

using namespace UI::Build;

constexpr glm::vec2 CharacterSize{560.0f, 860.0f};
// Two cells and one gap make a grid 2 x 190 + 20 = 400 wide, which leaves 30 on either side of the
// 460 wide panel.
constexpr float SwatchCell = 190.0f;
constexpr float SwatchGap = 20.0f;
constexpr glm::vec2 PanelSize{460.0f, 900.0f};
constexpr Engine::Color GlowColor{1.0f, 0.95f, 0.62f, 1.0f};
constexpr Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Engine::Color SwatchRing{1.0f, 1.0f, 1.0f, 1.0f};

// The ring is the root and the button's target graphic. The colour plate lies 12 inside it, so a
// white border stays visible, and it ignores raycasts to leave the taps to the ring.
Engine::SceneObject& BuildSwatch(Engine::Scene& scene) {
    Engine::Image& ring = Plate(scene, "Swatch", nullptr, Placement::Centred({0, 0}, FTUXGenderSelectionScreen::SwatchSize), SwatchRing);
    Engine::SceneObject& root = ring.GetSceneObject();
    Engine::Image& colour = Plate(scene, "Color", &root.GetTransform(), Placement::Inset(12.0f), Engine::Color::White());
    colour.SetRaycastTarget(false);
    auto* swatch = root.AddComponent<FTUXSkinToneButton>();
    // The swatch tints this inner image and not the ring, so the border stays white whatever the
    // colour.
    swatch->SetSkinColorImage(&colour);
    auto* button = root.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&ring);
    // Button and swatch sit on the same object, so the listener's target lives as long as the
    // button that calls it.
    button->OnClick().AddPersistentListener({swatch, &FTUXSkinToneButton::OnClick});
    return root;
}

// One character: its tile (the background, which takes the taps), a glow behind it when chosen,
// a shadow at its feet, the 3D preview of its costume and a name plate.
FTUXCharacterButton& BuildCharacter(Engine::Scene& scene, Engine::Transform* parent, const std::string& name,
                                    const std::string& label, std::string_view costume, glm::vec3 rest) {
    // Only x and y of the rest position are used; its z has no part in the flat placement.
    Engine::SceneObject& root = Panel(scene, name, parent, Placement::Centred({rest.x, rest.y}, CharacterSize));
    root.AddComponent<Engine::CanvasGroup>();
    // The negative inset makes the glow 24 larger on each side, 608 x 908 around the 560 x 860
    // tile. It is created before the background so that only this rim shows.
    Engine::Image& glow = Plate(scene, "Glow", &root.GetTransform(), Placement::Inset(-24.0f), GlowColor);
    glow.SetRaycastTarget(false);
    Engine::Image& background = Plate(scene, "Background", &root.GetTransform(), Placement::Fill(), Palette::PanelLight);
    Engine::Image& shadow = ImagePanel(scene, "Shadow", &root.GetTransform(), Placement::Centred({0, -290}, {300, 36}), ShadowColor);
    shadow.SetRaycastTarget(false);

    // The preview component sits on the parent, the picture and the renderer on its child.
    // FTUXPreviews::FindUnder searches an object and its children, so it can find the preview from
    // the character's root.
    Engine::SceneObject& previewObject = Panel(scene, "Preview", &root.GetTransform(), Placement::Inset(10.0f));
    auto* preview = previewObject.AddComponent<CostumePreviewButton>();
    Engine::SceneObject& model = Panel(scene, "Model", &previewObject.GetTransform(), Placement::Fill());
    auto* picture = model.AddComponent<Engine::RawImage>();
    picture->SetRaycastTarget(false);
    auto* renderer = model.AddComponent<Engine::ObjectRenderer3D>();
    // The avatar template is loaded while the screen is being built, so it has to be available by
    // then.
    renderer->SetTargetTemplate(Engine::Resources::Load<Engine::Template>(AvatarCustom::TemplatePath));
    // Close enough that the figure fills the tile, its feet just above the shadow.
    renderer->cameraDistance = 2.2f;
    renderer->SetTargetOffset({0.0f, -0.8f});
    preview->SetCostume(std::string(costume));

    // The plate reaches from -425 to -345: 5 above the tile's lower edge at -430, and below the
    // shadow, which ends at -308.
    Engine::Image& plate = Plate(scene, "NamePlate", &root.GetTransform(), Placement::Centred({0, -385}, {300, 80}), Palette::Panel);
    plate.SetRaycastTarget(false);
    Label(scene, "Label", &plate.GetTransform(), Placement::Fill(), label, 52);

    // The button goes on the character's root, next to FTUXCharacterButton, because the screen
    // builder fetches it from that object.
    auto* button = root.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&background);
    auto* character = root.AddComponent<FTUXCharacterButton>();
    character->SetImages(picture, &background, &shadow, &glow);
    character->SetCanvasGroup(root.GetComponent<Engine::CanvasGroup>());
    return *character;
}

// A swatch panel at one side of the screen: `anchorX` 0 is the left edge, 1 the right. Its top sits
// at the panel's y, so the swatches hang below it.
Engine::RectTransform& BuildTonePanel(Engine::Scene& scene, Engine::Transform* parent, const std::string& name,
                                      const std::string& title, float anchorX, glm::vec2 hidden, Engine::Transform*& swatches) {
    // Both anchors are the same point, so the panel keeps PanelSize at any screen width, and
    // `hidden` is where its top centre starts, measured from the screen's side edge.
    const Placement placement{{anchorX, 0.5f}, {anchorX, 0.5f}, {0.5f, 1.0f}, hidden, PanelSize};
    Engine::Image& background = Plate(scene, name, parent, placement, Palette::Panel);
    background.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    Label(scene, "Title", &background.GetTransform(), Placement::At({0.5f, 1.0f}, {0, -10}, {PanelSize.x, 70}), title, 48);
    // Room for four rows: 4 x 190 + 3 x 20 = 820.
    const float gridHeight = 4 * SwatchCell + 3 * SwatchGap;
    Engine::SceneObject& grid = Panel(scene, "Swatches", &background.GetTransform(),
                                      Placement::At({0.5f, 1.0f}, {0, -90}, {2 * SwatchCell + SwatchGap, gridHeight}));
    auto* layout = grid.AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({SwatchCell, SwatchCell});
    layout->SetSpacing({SwatchGap, SwatchGap});
    // With the columns fixed at two, more swatches add rows: eight fill the four rows, and a ninth
    // would start a row below the grid's height.
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    // The layout is fully set up but left off, so it arranges no swatches until something enables
    // it.
    layout->SetEnabled(false);
    // The caller needs two things: the panel's rect is returned, the grid's transform goes out
    // through the reference.
    swatches = &grid.GetTransform();
    return UI::Build::RectOf(background.GetSceneObject());
}

} // namespace

// Made on the first call and shared after that, so both tone panels get the same template object.
Engine::TemplatePtr SwatchTemplate() {
    static const Engine::TemplatePtr swatch =
        std::make_shared<const Engine::Template>(Engine::Template{"UI/Screens/FTUXGenderSelectionScreen/Swatch", &BuildSwatch});
    return swatch;
}

Engine::SceneObject& BuildFTUXGenderSelectionScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "FTUXGenderSelectionScreen");
    auto* screen = root.AddComponent<FTUXGenderSelectionScreen>();
    Engine::Transform* top = &root.GetTransform();

    Label(scene, "Title", top, Placement::Centred({0, 600}, {1400, 120}), "CHOOSE YOUR LOOK", 80);
    Engine::Button& back = ButtonPanel(scene, "Back", top, Placement::At({0.0f, 1.0f}, {50, -50}, {220, 120}), "BACK",
                                       Palette::ButtonSecondary, 52);

    Engine::SceneObject& characters = Panel(scene, "Characters", top, Placement::Fill());
    FTUXCharacterButton& girl = BuildCharacter(scene, &characters.GetTransform(), "Girl", "GIRL", "Generic_Girl",
                                               FTUXGenderSelectionScreen::GirlRest);
    FTUXCharacterButton& boy = BuildCharacter(scene, &characters.GetTransform(), "Boy", "BOY", "Generic_Boy",
                                              FTUXGenderSelectionScreen::BoyRest);

    // BuildTonePanel fills these in, so both calls must come before the panel setters at the end.
    Engine::Transform* skinSwatches = nullptr;
    Engine::Transform* hairSwatches = nullptr;
    Engine::RectTransform& skin = BuildTonePanel(scene, top, "SkinTonesBG", "SKIN", 0.0f, FTUXGenderSelectionScreen::SkinPanelHidden, skinSwatches);
    Engine::RectTransform& hair = BuildTonePanel(scene, top, "HairTonesBG", "HAIR", 1.0f, FTUXGenderSelectionScreen::HairPanelHidden, hairSwatches);

    // Rests just off the right edge; it comes in by 315 once a character is chosen.
    const Placement continuePlacement{{1.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}, {150, 90}, {280, 130}};
    // Centred 150 beyond the right edge and 280 wide, the button starts 10 outside the screen.
    // Moved in by 315 its centre is 165 inside, with 25 left between button and edge.
    Engine::Button& next = ButtonPanel(scene, "Continue", top, continuePlacement, "GO!", Palette::Button, 64);

    // The boy comes before the girl here and in SetCharacters, although the girl is built first.
    // The arguments share a type, so a swapped pair would compile and mix up the two characters.
    screen->SetButtons(&back, &next, boy.GetSceneObject().GetComponent<Engine::Button>(),
                       girl.GetSceneObject().GetComponent<Engine::Button>());
    screen->SetCharacters(&boy, &girl);
    screen->SetSkinTonePanel(&skin, skinSwatches, SwatchTemplate());
    screen->SetHairTonePanel(&hair, hairSwatches, SwatchTemplate());
    return root;
}

} // namespace Zorvex::Project::FirstRunBuilders

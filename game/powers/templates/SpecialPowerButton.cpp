/*
 * Builds the HUD's power button as a stack of images under one panel. The face at the bottom takes
 * the taps through its Button and OnScreenButton; the fill disc, cooldown wedge and countdown
 * digit are laid over it. At the end the SpecialPowerButton on the root is handed all these parts,
 * so it can drive them without searching for them.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "game/data/constants/AssetPaths.h"
#include "game/powers/SpecialPowerButton.h"
#include "game/powers/templates/PowersTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

namespace Zorvex::Project {

namespace {

constexpr float BUTTON_SIZE = 280.0f;
constexpr Engine::Color CooldownShade{0.0f, 0.0f, 0.0f, 0.55f};

// An overlay must not be a raycast target, or it would catch the taps meant for the face beneath
// it.
Engine::Image& Overlay(Engine::Scene& scene, const std::string& name, Engine::Transform* parent,
                       const UI::Build::Placement& placement, const Engine::Color& color) {
    Engine::Image& image = UI::Build::ImagePanel(scene, name, parent, placement, color);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

// A round button at the lower right of its parent. Its face takes the power's icons; over it lie the
// fill disc (in its holder), the cooldown wedge and the countdown digit, none of which takes taps.
Engine::SceneObject& PowersTemplates::BuildSpecialPowerButton(Engine::Scene& scene) {
    using namespace UI::Build;
    Engine::SceneObject& root =
        Panel(scene, "SpecialPowerButton", nullptr, Placement::At({1.0f, 0.0f}, {-80.0f, 80.0f}, {BUTTON_SIZE, BUTTON_SIZE}));

    Engine::Image& face = ImagePanel(scene, "Button", &root.GetTransform(), Placement::Fill(), Engine::Color::White());
    face.SetPreserveAspect(true);
    using Fixtures = AssetPaths::PowerFixtures;
    const auto enabled = Engine::Resources::Load<Engine::Sprite>(Fixtures::GenericIconEnabled);
    face.SetSprite(enabled);
    auto* button = face.GetSceneObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    button->SetTransition(Engine::Selectable::Transition::SpriteSwap);
    // The first three states share the enabled icon, so only the last one, the disabled state,
    // changes the picture.
    button->SetSpriteState({enabled, enabled, enabled, Engine::Resources::Load<Engine::Sprite>(Fixtures::GenericIconDisabled)});
    auto* onScreen = face.GetSceneObject().AddComponent<Engine::OnScreenButton>();

    // The holder lets the disc be handled as a whole, apart from its fill amount. It is created
    // after the face and before the wedge, because later siblings are drawn on top.
    Engine::SceneObject& fillHolder = Panel(scene, "Fill Holder", &root.GetTransform(), Placement::Fill());
    Engine::Image& fill = Overlay(scene, "Fill", &fillHolder.GetTransform(), Placement::Fill(), Engine::Color::White());
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Radial360);
    // At zero nothing of the disc is drawn; the same holds for the wedge below.
    fill.SetFillAmount(0.0f);

    // The child's name comes from SpecialPowerButton's constant, as the digit's does, so renaming
    // is done there and not here.
    Engine::Image& cooldown = Overlay(scene, std::string(SpecialPowerButton::COOLDOWN_CHILD), &root.GetTransform(),
                                      Placement::Fill(), CooldownShade);
    cooldown.SetType(Engine::Image::Type::Filled);
    cooldown.SetFillMethod(Engine::Image::FillMethod::Radial360);
    cooldown.SetFillAmount(0.0f);

    Engine::Image& digit = Overlay(scene, std::string(SpecialPowerButton::COOLDOWN_NUMBER_CHILD), &root.GetTransform(),
                                   Placement::Centred({0.0f, 0.0f}, {BUTTON_SIZE * 0.6f, BUTTON_SIZE * 0.6f}),
                                   Engine::Color::White());
    digit.SetPreserveAspect(true);
    // The digit has no sprite yet and would show as a white square, so it stays hidden at first.
    digit.GetSceneObject().SetActive(false);

    // Slot i takes the sprite of path i, so the order of the paths decides which digit stands for
    // which number.
    std::array<std::shared_ptr<Engine::Sprite>, SpecialPowerButton::COUNTDOWN_DIGITS> digits{};
    for (int i = 0; i < SpecialPowerButton::COUNTDOWN_DIGITS; ++i)
        digits[static_cast<size_t>(i)] =
            Engine::Resources::Load<Engine::Sprite>(AssetPaths::PowerFixtures::CountdownDigits[static_cast<size_t>(i)]);

    auto* power = root.AddComponent<SpecialPowerButton>();
    power->SetSpecialPowerButton(onScreen);
    power->SetFillImage(&fill);
    power->SetFillParent(&fillHolder);
    power->SetCooldownImage(&cooldown);
    power->SetCooldownNumberImage(&digit);
    // The array is moved away here and must not be read afterwards.
    power->SetCountdownNumbers(std::move(digits));
    return root;
}

} // namespace Zorvex::Project

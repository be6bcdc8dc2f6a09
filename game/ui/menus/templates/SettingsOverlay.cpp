/*
 * Builds the settings overlay's scene tree and binds its buttons. The component is created first,
 * then each button gets a persistent listener that calls one of its methods directly. Music and
 * sound each have a row with an icon, a label and a switch made of two stacked faces. At the end
 * the overlay receives the icons and faces, which it needs to show whether a channel is muted.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/menus/SettingsOverlay.h"
#include "game/ui/menus/templates/MenusTemplates.h"
#include "game/ui/templates/UiBuild.h"

#include <string>

namespace Zorvex::Project::UI {

namespace {

using namespace Build;

constexpr Engine::Color SwitchOn{0.13f, 0.52f, 0.24f, 1.0f};
constexpr Engine::Color SwitchOff{0.42f, 0.43f, 0.48f, 1.0f};
constexpr Engine::Color IconPlateColour{0.93f, 0.94f, 0.97f, 1.0f};

// The pointers own nothing; they refer to objects in the scene. The faces are kept as scene
// objects because that is what the overlay's setters take.
struct Switch {
    Engine::Button* button;
    Engine::SceneObject* on;
    Engine::SceneObject* off;
};

// A switch button whose face shows "ON" or "OFF"; the faces do not take taps, the button does.
Switch MakeSwitch(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, glm::vec2 position) {
    Engine::Button& button = ButtonPanel(scene, name, parent, Placement::Centred(position, {260, 120}), "", Palette::PanelLight);
    // Both faces fill the same area, 244 by 104 after the inset of 8 on each side, and both are
    // left active here. Which one shows is settled by the overlay, which is given the pair.
    Engine::Image& on = Plate(scene, "On", &button.GetTransform(), Placement::Inset(8.0f), SwitchOn);
    Engine::Image& off = Plate(scene, "Off", &button.GetTransform(), Placement::Inset(8.0f), SwitchOff);
    on.SetRaycastTarget(false);
    off.SetRaycastTarget(false);
    Label(scene, "Label", &on.GetTransform(), Placement::Fill(), "ON", 48);
    Label(scene, "Label", &off.GetTransform(), Placement::Fill(), "OFF", 48);
    // The order must follow the struct's fields. The two faces have the same type, so exchanging
    // them would still compile and show "ON" for a muted channel.
    return {&button, &on.GetSceneObject(), &off.GetSceneObject()};
}

// The light round plate a setting's picture stands on, dark grey while on and light grey while off.
void IconPlate(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, glm::vec2 position) {
    Plate(scene, name, parent, Placement::Centred(position, {140, 140}), IconPlateColour).SetRaycastTarget(false);
}

// At 104 across, the picture leaves 18 of the 140 wide plate visible on each side, provided both
// are given the same position.
Engine::Image& Icon(Engine::Scene& scene, const std::string& name, Engine::Transform* parent, glm::vec2 position,
                    std::string_view picture, const Engine::Color& color) {
    return Picture(scene, name, parent, Placement::Centred(position, {104, 104}), picture, color);
}

} // namespace

Engine::SceneObject& MenusTemplates::BuildSettingsOverlay(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "SettingsOverlay");
    // This must come before the icons and listeners: the toggle colours are instance members read
    // from the overlay, and each listener needs its address.
    auto* overlay = root.AddComponent<SettingsOverlay>();
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Plate(scene, "Panel", top, Placement::Centred({0, 0}, {1300, 1100}), Palette::Panel);
    Engine::Transform* p = &panel.GetTransform();

    Label(scene, "Title", p, Placement::Centred({0, 460}, {800, 120}), "SETTINGS", 80);
    Engine::Button& close = CloseButton(scene, p, Placement::At({1.0f, 1.0f}, {-40, -40}, {120, 120}));
    close.OnClick().AddPersistentListener({overlay, &SettingsOverlay::CloseButtonPressed});

    // Music row.
    IconPlate(scene, "MusicIconPlate", p, {-420, 250});
    // Music has a single icon, made in the "on" colour; a change of state has to recolour it, so
    // the overlay gets the image itself.
    Engine::Image& musicIcon = Icon(scene, "MusicIcon", p, {-420, 250}, AssetPaths::Interface::IconMusic, overlay->ICON_TOGGLE_ON_COLOUR);
    Label(scene, "MusicLabel", p, Placement::Centred({-80, 250}, {440, 120}), "MUSIC", 56, Engine::TextAnchor::MiddleLeft);
    const Switch music = MakeSwitch(scene, "MusicToggle", p, {380, 250});
    music.button->OnClick().AddPersistentListener({overlay, &SettingsOverlay::ToggleMusic});

    // Sound row: its icon has an "on" and an "off" picture.
    IconPlate(scene, "SoundIconPlate", p, {-420, 80});
    // Both sound icons use the same picture at the same spot and differ only in colour. The
    // overlay changes state by choosing between the two objects, not by recolouring.
    Engine::Image& soundOn = Icon(scene, "SoundIconOn", p, {-420, 80}, AssetPaths::Interface::IconSound, overlay->ICON_TOGGLE_ON_COLOUR);
    Engine::Image& soundOff = Icon(scene, "SoundIconOff", p, {-420, 80}, AssetPaths::Interface::IconSound, overlay->ICON_TOGGLE_OFF_COLOUR);
    Label(scene, "SoundLabel", p, Placement::Centred({-80, 80}, {440, 120}), "SOUND", 56, Engine::TextAnchor::MiddleLeft);
    const Switch sound = MakeSwitch(scene, "SoundToggle", p, {380, 80});
    sound.button->OnClick().AddPersistentListener({overlay, &SettingsOverlay::ToggleSound});

    // The two navigation buttons are 480 wide and centred at -280 and 280, which leaves 80 between
    // them. The terms and privacy buttons below keep the same centres with a width of 420.
    Engine::Button& room = ButtonPanel(scene, "CharacterSelect", p, Placement::Centred({-280, -130}, {480, 130}), "MY ROOM");
    room.OnClick().AddPersistentListener({overlay, &SettingsOverlay::CharacterSelectButtonPressed});
    Engine::Button& team = ButtonPanel(scene, "TeamSelect", p, Placement::Centred({280, -130}, {480, 130}), "MY TEAM");
    team.OnClick().AddPersistentListener({overlay, &SettingsOverlay::TeamSelectButtonPressed});

    Engine::Button& terms = ButtonPanel(scene, "Terms", p, Placement::Centred({-280, -380}, {420, 100}), "TERMS",
                                        Palette::ButtonSecondary, 40);
    terms.OnClick().AddPersistentListener({overlay, &SettingsOverlay::TermsAndConditionsButtonPressed});
    Engine::Button& privacy = ButtonPanel(scene, "Privacy", p, Placement::Centred({280, -380}, {420, 100}), "PRIVACY",
                                          Palette::ButtonSecondary, 40);
    privacy.OnClick().AddPersistentListener({overlay, &SettingsOverlay::PrivacyPolicyButtonPressed});

    // The setters differ because the rows do: music passes one image to be tinted, sound passes an
    // on and off pair of objects. Both switches pass their faces with "on" first.
    overlay->SetMusicToggleIcon(&musicIcon);
    overlay->SetMusicToggleGraphics(music.on, music.off);
    overlay->SetSfxToggleIcons(&soundOn.GetSceneObject(), &soundOff.GetSceneObject());
    overlay->SetSfxToggleGraphics(sound.on, sound.off);
    return root;
}

} // namespace Zorvex::Project::UI

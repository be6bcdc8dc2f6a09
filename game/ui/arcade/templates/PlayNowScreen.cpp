/*
 * Builds the object tree of the play-now modal in one pass and hands its pieces to the screen
 * component. A backdrop and a centred panel hang from the root; the panel carries the title, the
 * buttons and a separate details group. Pointers to the pieces the screen works with are gathered
 * in a Parts value as they are made. The screen component is added last, given those parts and
 * wired to the play button, so the tree is complete before the component receives it.
 */
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UserDefines.h"
#include "game/ui/arcade/templates/PlayNowScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/arcade/PlayNowScreen.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI::Templates {

using namespace Build;

Engine::SceneObject& BuildPlayNowScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = ViewRoot(scene, "PlayNowScreen");
    Engine::Transform* top = &root.GetTransform();
    ImagePanel(scene, "Backdrop", top, Placement::Fill(), Palette::Backdrop);
    Engine::Image& panel = Plate(scene, "Panel", top, Placement::Centred({0, 0}, {1500, 1150}), Palette::Panel);
    Engine::Transform* frame = &panel.GetTransform();

    PlayNowScreen::Parts parts;
    // The empty strings on this and the labels below leave the wording to be set at run time; only
    // the size, place and colour are fixed here.
    parts.gameOverText = &Label(scene, "GameOverText", frame, Placement::At({0.5f, 1.0f}, {0, -40}, {1000, 140}), "", 96,
                                Engine::TextAnchor::MiddleCenter, Palette::Accent);
    parts.closeButton = &ButtonPanel(scene, "CloseButton", frame, Placement::At({1.0f, 1.0f}, {-30, -30}, {240, 120}), "CLOSE",
                                     Palette::ButtonSecondary);

    // The details slide out to one side and a new challenge comes in from the other.
    Engine::SceneObject& details = Panel(scene, "Details", frame, Placement::Centred({0, 20}, {1300, 700}));
    // Whatever is parented to this transform moves with the details group. The title and the
    // buttons hang from the frame instead, so they stay put during a slide.
    Engine::Transform* d = &details.GetTransform();
    parts.detailsRect = &details;
    // The enum value is the index into the icon table, so the order of Games must match
    // ChallengeType. Drive is the picture the modal starts with.
    parts.gameTypeIcon = &Picture(scene, "GameTypeIcon", d, Placement::At({0.0f, 1.0f}, {40, -40}, {240, 240}),
                                  AssetPaths::Interface::Games[static_cast<size_t>(Project::ChallengeType::Drive)]);
    // The top row fills the 1300 width exactly: 40 inset, 240 icon, 40 gap, 940 text and 40 inset.
    parts.gameTypeText = &Label(scene, "GameTypeText", d, Placement::At({1.0f, 1.0f}, {-40, -40}, {940, 130}), "", 72,
                                Engine::TextAnchor::MiddleLeft);
    parts.subStatusText = &Label(scene, "SubStatusText", d, Placement::At({1.0f, 1.0f}, {-40, -180}, {940, 100}), "", 52,
                                 Engine::TextAnchor::MiddleLeft, Palette::Accent);
    parts.challengeSubText = &Label(scene, "ChallengeSubText", d, Placement::At({0.0f, 0.0f}, {40, 220}, {560, 110}), "", 56,
                                    Engine::TextAnchor::MiddleLeft);
    parts.challengeText = &Label(scene, "ChallengeText", d, Placement::At({1.0f, 0.0f}, {-40, 220}, {680, 110}), "", 56,
                                 Engine::TextAnchor::MiddleLeft);
    // The part kept is the label's object, not its text, because the mark is shown and hidden as a
    // whole.
    parts.succeededIcon = &Label(scene, "Succeeded", d, Placement::At({0.5f, 0.0f}, {0, 40}, {700, 130}), "COMPLETED", 64,
                                 Engine::TextAnchor::MiddleCenter, Palette::Accent)
                               .GetSceneObject();
    parts.failedIcon = &Label(scene, "Failed", d, Placement::At({0.5f, 0.0f}, {0, 40}, {700, 130}), "NOT COMPLETED", 64)
                            .GetSceneObject();
    // Both marks occupy the same rectangle, so no more than one should be active at a time. They
    // start hidden, with no result to show yet.
    parts.succeededIcon->SetActive(false);
    parts.failedIcon->SetActive(false);

    parts.replayButton = &ButtonPanel(scene, "ReplayButton", frame, Placement::At({0.0f, 0.0f}, {120, 50}, {480, 150}), "REPLAY",
                                      Palette::ButtonSecondary);
    // Unlike close and replay, this button does not go into the parts; its click is bound at the
    // end of the build.
    Engine::Button& play = ButtonPanel(scene, "PlayButton", frame, Placement::At({1.0f, 0.0f}, {-120, 50}, {480, 150}), "PLAY");

    Engine::SceneObject& intro = Panel(scene, "Intro", top, Placement::At({0.5f, 1.0f}, {0, -20}, {1200, 120}));
    Label(scene, "IntroText", &intro.GetTransform(), Placement::Fill(), "LIVE CHALLENGE", 64);
    // The banner starts hidden but is still reachable through the parts, which hold the object
    // itself.
    intro.SetActive(false);
    parts.introContainer = &intro;
    Engine::SceneObject& confetti = Panel(scene, "Confetti", top, Placement::Centred({0, 400}, {10, 10}));
    // The part is the particle system while the active flag belongs to its object, so showing
    // confetti means activating the object that owns it.
    parts.particles = confetti.AddComponent<Engine::ParticleSystem>();
    confetti.SetActive(false);

    // The unqualified name finds the component class in the enclosing UI namespace; this namespace
    // holds only its builder.
    auto* screen = root.AddComponent<PlayNowScreen>();
    screen->SetParts(parts);
    // The listener binds to the component instance, so it can be added only once the component
    // exists.
    play.OnClick().AddPersistentListener({screen, &PlayNowScreen::OnPlayClicked});
    return root;
}

} // namespace Zorvex::Project::UI::Templates

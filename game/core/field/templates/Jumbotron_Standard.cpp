/*
 * Builds the stadium screen: a frame on two pillars, and a world-space canvas holding one
 * full-size panel for each kind of content. As each panel is made, the pointers to its components
 * go into one parts structure, and panels other than the resting one are then switched off. The
 * finished structure goes to the field jumbotron component on the root as the last step. The VIP
 * room is a separate template, drawn into a panel by an object renderer.
 */
#include "game/core/field/templates/Jumbotron_Standard.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/field/screen/FieldJumbotron.h"
#include "game/core/field/screen/JumbotronAvatarContent.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/field/screen/JumbotronStaticContent.h"
#include "game/core/field/screen/JumbotronTeamIcon.h"
#include "game/core/field/screen/JumbotronVIPRoom.h"
#include "game/core/field/screen/JumbotronVideoContent.h"
#include "game/core/field/templates/FieldBuild.h"
#include "game/data/constants/AssetPaths.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/animation/ScreenAnimationData.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::FieldTemplateBuilders {

using namespace UI::Build;
using Engine::MeshPrimitives;

namespace {

// Layout inside the screen is in these pixels. At 0.01 units a pixel the canvas measures 32 by 18
// world units, and a change to either constant must be matched by the frame's box, which is given
// in world units.
constexpr glm::vec2 SCREEN_PIXELS{3200.0f, 1800.0f};
constexpr float PIXEL = 0.01f;  // world units a canvas pixel
constexpr float HEIGHT = 24.0f; // of the screen's centre above the field
// Equals 1.4 world units once the canvas scale is applied.
constexpr float SLIDE = 140.0f; // canvas pixels a panel slides in from below and out above
// The VIP room's drawing (a fifth of its panel) and where its camera looks from.
constexpr glm::ivec2 ROOM_PIXELS{544, 264};
// Both values frame the set as the room's builder lays it out, so moving the avatar spawners there
// may call for new ones here.
constexpr float ROOM_CAMERA_DISTANCE = 3.2f;
constexpr glm::vec2 ROOM_OFFSET{0.0f, -1.05f};

Engine::SceneObject& PanelObject(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    return Panel(scene, name, parent, Placement::Fill());
}

} // namespace

Engine::SceneObject& BuildJumbotronStandard(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Jumbotron_Standard");
    Engine::Transform* top = &root.GetTransform();
    // Behind the top end zone, beyond the goal post.
    root.GetTransform().SetLocalPosition({0.0f, 0.0f, 112.0f});

    const auto frame = FieldBuild::ColorMaterial("JumbotronFrame", {0.12f, 0.12f, 0.14f, 1.0f});
    // The box is 34 by 20, leaving a border of 1 unit on each side of the 32 by 18 canvas. Its
    // near face lies at z = 0.8 - 0.6 = 0.2, just behind the canvas at z = 0, so it does not cover
    // the picture.
    FieldBuild::MeshObject(scene, "Frame", top, MeshPrimitives::Box({34.0f, 20.0f, 1.2f}), frame, {0, HEIGHT, 0.8f});
    // The 10 subtracted from the height is half the frame's height. Each pillar is thus 14 tall
    // and centred at 7, running from the ground to the frame's lower edge at 24 - 10 = 14.
    for (const float x : {-10.0f, 10.0f})
        FieldBuild::MeshObject(scene, "Pillar", top, MeshPrimitives::Box({1.5f, HEIGHT - 10.0f, 1.5f}), frame,
                               {x, (HEIGHT - 10.0f) / 2, 1.0f});

    // A world-space canvas reads the right way round for a camera looking along +z: from the field.
    Engine::SceneObject& screen = scene.CreateObject<Engine::RectTransform>("Screen", top);
    screen.AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    auto& rect = RectOf(screen);
    rect.SetSizeDelta(SCREEN_PIXELS);
    // From here on, children of the screen are placed in pixels and shrunk by this scale; children
    // of the root stay in world units.
    rect.SetLocalScale(glm::vec3(PIXEL));
    rect.SetLocalPosition({0.0f, HEIGHT, 0.0f});
    Engine::Transform* face = &screen.GetTransform();
    ImagePanel(scene, "Backplate", face, Placement::Fill(), {0.02f, 0.02f, 0.03f, 1.0f});

    FieldJumbotron::Parts parts;
    Engine::SceneObject& resting = PanelObject(scene, "StaticContent", face);
    Engine::Image& restingColour = *resting.AddComponent<Engine::Image>();
    restingColour.SetColor(Palette::Panel);
    Label(scene, "Title", &resting.GetTransform(), Placement::Centred({0, 0}, {3000, 400}), "KORVO FOOTBALL", 260);
    parts.staticContent = resting.AddComponent<JumbotronStaticContent>();
    // The same component serves both still panels. This one has only a background and passes null
    // for the two pictures, while the image panel below passes all three. It is also the one
    // content panel left active, so the screen shows something before any content is chosen.
    parts.staticContent->SetImages(&restingColour, nullptr, nullptr);

    Engine::SceneObject& pictures = PanelObject(scene, "ImageContent", face);
    Engine::Image& pictureBackground = ImagePanel(scene, "Background", &pictures.GetTransform(), Placement::Fill(), {0.1f, 0.1f, 0.12f, 1.0f});
    Engine::Image& first = ImagePanel(scene, "FirstPicture", &pictures.GetTransform(), Placement::Inset(60), Engine::Color::White());
    Engine::Image& second = ImagePanel(scene, "SecondPicture", &pictures.GetTransform(), Placement::Inset(60), Engine::Color::White());
    // The two pictures fill the same inset rectangle, one over the other, and keep their
    // proportions whatever the shape of the image they are given.
    for (Engine::Image* image : {&pictureBackground, &first, &second}) image->SetPreserveAspect(true);
    parts.imageContent = pictures.AddComponent<JumbotronStaticContent>();
    parts.imageContent->SetImages(&pictureBackground, &first, &second);
    pictures.SetActive(false);

    Engine::SceneObject& video = PanelObject(scene, "VideoContent", face);
    video.AddComponent<Engine::Image>()->SetColor(Engine::Color::Black());
    auto* player = video.AddComponent<Engine::VideoPlayer>();
    parts.videoContent = video.AddComponent<JumbotronVideoContent>();
    parts.videoContent->SetPlayer(player);
    video.SetActive(false);

    Engine::SceneObject& avatar = PanelObject(scene, "AvatarContent", face);
    avatar.AddComponent<Engine::Image>()->SetColor({0.16f, 0.22f, 0.40f, 1.0f});
    Label(scene, "FanCam", &avatar.GetTransform(), Placement::At({0.5f, 1.0f}, {0, -60}, {2400, 200}), "FAN CAM", 150);
    // An inset of 240 on each side leaves 2720 by 1320 pixels. A fifth of that is 544 by 264, the
    // size of the drawing, so the picture keeps its proportions when stretched over the panel.
    Engine::SceneObject& room = Panel(scene, "VIPRoom", &avatar.GetTransform(), Placement::Inset(240));
    parts.vipRoom = room.AddComponent<JumbotronVIPRoom>();
    // The room is drawn while it shows: the avatars dance. A small drawing, as the screen is far off.
    Engine::SceneObject& view = Panel(scene, "AvatarContainer", &room.GetTransform(), Placement::Fill());
    view.AddComponent<Engine::RawImage>()->SetRaycastTarget(false);
    auto* renderer = view.AddComponent<Engine::ObjectRenderer3D>();
    renderer->cameraDistance = ROOM_CAMERA_DISTANCE;
    renderer->SetTargetOffset(ROOM_OFFSET);
    renderer->SetRenderSize(ROOM_PIXELS.x, ROOM_PIXELS.y);
    renderer->SetRenderConstantly(true);
    // Loaded by path, so the VIP room's template has to be registered before this builder runs.
    renderer->SetTargetTemplate(Engine::Resources::LoadTemplate(AssetPaths::SetPieces::JumbotronVIPRoom));
    auto* animation = room.AddComponent<PlayAvatarAnimation>();
    animation->SetScreenAnimationData(ScreenAnimationData::Load(AssetPaths::ScreenAnimations::StadiumRoom));
    parts.vipRoom->SetAnimationPlayer(animation);
    parts.vipRoom->SetModelView(renderer);
    // The chain runs from the avatar panel to the room, and from the room to its animation player
    // and its model view.
    parts.avatarContent = avatar.AddComponent<JumbotronAvatarContent>();
    parts.avatarContent->SetRoom(parts.vipRoom);
    // The room is switched off separately from the panel around it, so activating the avatar panel
    // alone does not show it.
    room.SetActive(false);
    avatar.SetActive(false);

    Engine::SceneObject& overlay = PanelObject(scene, "Overlay", face);
    Engine::Transform* o = &overlay.GetTransform();
    // Both messages use the same box, from y = -750 to -250, and the team icon reaches down to
    // -550. They overlap if shown together.
    Engine::SceneObject& greatJob = Label(scene, "GreatJob", o, Placement::Centred({0, -500}, {3000, 500}), "GREAT JOB!", 360,
                                          Engine::TextAnchor::MiddleCenter, Palette::Accent).GetSceneObject();
    Engine::SceneObject& tryAgain = Label(scene, "TryAgain", o, Placement::Centred({0, -500}, {3000, 500}), "TRY AGAIN!", 360).GetSceneObject();
    Engine::SceneObject& teamIcon = Panel(scene, "TeamIcon", o, Placement::Centred({0, 0}, {1100, 1100}));
    Engine::Image& logo = *teamIcon.AddComponent<Engine::Image>();
    logo.SetPreserveAspect(true);
    teamIcon.AddComponent<JumbotronTeamIcon>()->SetImage(&logo);
    Engine::SceneObject& tutorial = Panel(scene, "Tutorial", o, Placement::Fill());
    Label(scene, "HowToPlay", &tutorial.GetTransform(), Placement::At({0.5f, 1.0f}, {0, -40}, {2400, 220}), "HOW TO PLAY", 170,
          Engine::TextAnchor::MiddleCenter, Palette::Accent);
    Engine::Button& skip =
        ButtonPanel(scene, "SkipButton", &tutorial.GetTransform(), Placement::At({1.0f, 0.0f}, {-80, 80}, {700, 260}), "SKIP");
    // The skip takes taps through the game camera; the rest of the screen takes none, so a touch
    // on it still reaches the field.
    skip.GetSceneObject().AddComponent<Engine::Canvas>();
    skip.GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
    // The contents are switched off one by one as well as through the overlay, so turning the
    // overlay on shows none of them until one is activated.
    for (Engine::SceneObject* content : {&greatJob, &tryAgain, &teamIcon, &tutorial}) content->SetActive(false);
    parts.overlay = overlay.AddComponent<JumbotronOverlay>();
    parts.overlay->SetContents(&greatJob, &tryAgain, &teamIcon, &tutorial);
    overlay.SetActive(false);

    // These two markers are children of the canvas, so their offsets are in pixels. The focal
    // point below hangs from the root in world units and coincides with the centre of the screen.
    parts.contentReadyPosition = &FieldBuild::Marker(scene, "ContentReady", face, {0.0f, -SLIDE, 0.0f});
    parts.contentOutPosition = &FieldBuild::Marker(scene, "ContentOut", face, {0.0f, SLIDE, 0.0f});
    parts.eyeFocalPoint = &FieldBuild::Marker(scene, "EyeFocalPoint", top, {0.0f, HEIGHT, 0.0f});

    // Comes last because the parts must be complete when they are handed over. They only point at
    // objects and components that belong to the scene.
    root.AddComponent<FieldJumbotron>()->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project::FieldTemplateBuilders

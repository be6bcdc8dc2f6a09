/*
 * Builds the start screen's object tree and hands its parts to PhotoboothRootMenuScreen. Each card
 * gets its own picture frame with an updater that later switches between creation and placeholder.
 * The cards are built from the back of the stack to the front, because sibling order is drawing
 * order. The screen component comes last, when the buttons, cards and message it refers to exist.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "game/data/constants/AssetPaths.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"
#include "game/ui/templates/UiBuild.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Zorvex::Project::PhotoboothStartBuilders {

using UI::Build::Palette;
using UI::Build::Placement;

namespace {

// Laid out for the portrait canvas, 1536 x 2048.
constexpr glm::vec2 CardSize{860.0f, 1150.0f};
// The resting cards are spread over x 0 to 80 within the stack, so 40 to the left puts the middle
// of that spread on the canvas centre.
constexpr glm::vec2 StackCentre{-40.0f, 150.0f};
constexpr float CardBorder = 24.0f;

// One card of the stack: the frame inside keeps the picture's aspect, with a white border behind
// the creation and a placeholder for none.
std::shared_ptr<Engine::Sprite> Picture(Engine::Scene& scene, std::string_view path) {
    return scene.Service<Engine::ResourceStore>().Load<Engine::Sprite>(path);
}

// Carries both ends of a card to the screen: the object that is moved and the updater that changes
// its picture.
struct BuiltCard {
    Engine::SceneObject* card;
    PhotoboothCustomPhotoUpdater* frame;
};

BuiltCard Card(Engine::Scene& scene, int index, Engine::Transform* stack) {
    // The card's own edge shows where one card of the stack ends and the next begins.
    Engine::Image& edge = UI::Build::ImagePanel(scene, "Card" + std::to_string(index), stack, Placement::Centred({0, 0}, CardSize),
                                                Engine::Color(0.62f, 0.66f, 0.78f, 1.0f));
    edge.SetRaycastTarget(false);
    Engine::SceneObject& card = edge.GetSceneObject();

    // The fitter sizes the frame within its parent, so this extra level keeps the frame off the
    // card's edge. Set straight on the card, it would cover the border.
    Engine::SceneObject& area = UI::Build::Panel(scene, "Area", &card.GetTransform(), Placement::Inset(CardBorder));
    Engine::SceneObject& frame = UI::Build::Panel(scene, "Frame", &area.GetTransform(), Placement::Fill());
    auto* fitter = frame.AddComponent<Engine::AspectRatioFitter>();
    fitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
    // The shape before any picture is known, 860 / 1150 or about 0.75, the same as the card's own.
    fitter->SetAspectRatio(CardSize.x / CardSize.y);

    // The negative inset lets the backing stand out 12 beyond the frame, half of the 24 left
    // around the area, so it forms a rim around the photo. It is created before the photo so that
    // it is drawn behind it.
    Engine::Image& backing = UI::Build::ImagePanel(scene, "Backing", &frame.GetTransform(), Placement::Inset(-CardBorder / 2.0f),
                                                   Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    backing.SetRaycastTarget(false);
    backing.GetSceneObject().SetActive(false);
    Engine::Image& photo = UI::Build::ImagePanel(scene, "Photo", &frame.GetTransform(), Placement::Fill(),
                                                 Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    photo.SetRaycastTarget(false);
    // Photo and backing start hidden while the placeholder stays active, so a card is not blank
    // before its updater is given anything.
    photo.GetSceneObject().SetActive(false);
    Engine::Image& placeholder = UI::Build::ImagePanel(scene, "Placeholder", &frame.GetTransform(), Placement::Fill(),
                                                       Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    placeholder.SetRaycastTarget(false);
    placeholder.SetSprite(Picture(scene, AssetPaths::PhotoboothPictures::PlaceholderTablet));

    // Sits on the frame beside the fitter. It gets the photo, backing and placeholder as separate
    // parts, so a creation and the placeholder can be shown in turn in the same frame.
    auto* updater = frame.AddComponent<PhotoboothCustomPhotoUpdater>();
    updater->SetPhotoImage(&photo);
    updater->SetBackground(&backing.GetSceneObject());
    updater->SetFitter(fitter);
    updater->SetDefaultPhoto(&placeholder.GetSceneObject());
    updater->SetPlaceholderSprites(Picture(scene, AssetPaths::PhotoboothPictures::PlaceholderMobile),
                                   Picture(scene, AssetPaths::PhotoboothPictures::PlaceholderTablet));
    // The card is the edge's object, the direct child of the stack, because the drawing order
    // depends on the siblings at that level.
    return {&card, updater};
}

} // namespace

Engine::SceneObject& BuildPhotoboothScreen(Engine::Scene& scene) {
    Engine::SceneObject& root = UI::Build::ViewRoot(scene, "PhotoboothScreen");
    Engine::Transform* r = &root.GetTransform();

    UI::Build::Label(scene, "Title", r, Placement::At({0.5f, 1.0f}, {0, -70}, {1300, 150}), "PHOTO BOOTH", 110);
    UI::Build::Label(scene, "Subtitle", r, Placement::At({0.5f, 1.0f}, {0, -220}, {1300, 90}),
                     "Snap a photo, add stickers, win coins!", 54);

    // The cards slide in from the right and shuffle, drawn in sibling order: the top card (index 0)
    // is built last.
    Engine::SceneObject& stack = UI::Build::Panel(scene, "PhotoStack", r, Placement::Centred(StackCentre, CardSize));
    std::array<PhotoboothCustomPhotoUpdater*, PhotoboothRootMenuScreen::PhotoCount> frames{};
    std::array<Engine::SceneObject*, PhotoboothRootMenuScreen::PhotoCount> cards{};
    // Runs 2, 1, 0, so card 0 becomes the last sibling and starts in front, while the arrays still
    // hold each card at its own index. The counter is a signed int because the loop ends at -1.
    for (int i = PhotoboothRootMenuScreen::PhotoCount - 1; i >= 0; --i) {
        const BuiltCard built = Card(scene, i, &stack.GetTransform());
        cards[static_cast<size_t>(i)] = built.card;
        frames[static_cast<size_t>(i)] = built.frame;
    }

    // Built empty and hidden; the screen fills in the words only when an album picture cannot be
    // used.
    Engine::Text& message = UI::Build::Label(scene, "Message", r, Placement::At({0.5f, 0.0f}, {0, 380}, {1400, 110}), "", 50,
                                             Engine::TextAnchor::MiddleCenter, Palette::Accent);
    message.GetSceneObject().SetActive(false);

    Engine::Button& home = UI::Build::ButtonPanel(scene, "HomeButton", r, Placement::At({0.0f, 0.0f}, {60, 90}, {360, 200}), "HOME",
                                                  Palette::ButtonSecondary, 56);
    // Ties the shared back shortcut to the home button, whose click runs the screen's way out of
    // the booth.
    home.AddShortcut(UI::Build::BackShortcut);
    Engine::Button& camera = UI::Build::ButtonPanel(scene, "CameraButton", r, Placement::At({0.5f, 0.0f}, {0, 80}, {560, 240}),
                                                    "CAMERA", Palette::Button, 72);
    Engine::Button& album = UI::Build::ButtonPanel(scene, "AlbumButton", r, Placement::At({1.0f, 0.0f}, {-60, 90}, {360, 200}),
                                                   "ALBUM", Palette::ButtonSecondary, 56);

    auto* screen = root.AddComponent<PhotoboothRootMenuScreen>();
    // These settings have to be in place before the screen's OnViewCreate, which adds its
    // listeners to whatever buttons it finds and skips missing ones.
    screen->SetButtons(&home, &camera, &album);
    screen->SetBackgroundSprite(Picture(scene, AssetPaths::PhotoboothPictures::Backdrop));
    // Cards and frames share one index, so a picture loaded for slot 0 lands on the card that
    // starts on top.
    screen->SetPhotos(cards, frames);
    screen->SetMessageText(&message);
    return root;
}

} // namespace Zorvex::Project::PhotoboothStartBuilders

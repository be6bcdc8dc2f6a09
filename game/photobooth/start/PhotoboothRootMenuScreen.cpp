/*
 * Runs the booth's start screen from the view callbacks, the buttons and the album's answer.
 * OnViewCreate starts the timed analytics event and wires the buttons; OnViewStart pushes the
 * backdrop, fills the cards from disk and starts the slide-in, which hands over to an endless
 * shuffle. Camera and album both lead to PushCameraScreen, the album with a picture to pass on,
 * while home puts the landscape canvas back. Each click switches all three buttons off first; a
 * cancelled album, an unusable picture or a failed push switches them on again. Tweens, delayed
 * calls and album listeners call back into the screen, so they are tied to its lifetime.
 */
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/IAlbumPicker.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/Screen.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"
#include "game/ui/widgets/UIUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <charconv>
#include <system_error>
#include <utility>

namespace Zorvex::Project {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ClassTag = "[PhotoboothRootMenuScreen]";
// Names the delayed call between the end of the slide-in and the first shuffle.
constexpr std::string_view SlideInCompleteCall = "SlideInComplete";

// What the game's canvas had before the booth turned it to portrait, so that leaving gives the
// rest of the game its own look back rather than a fixed one.
struct LandscapeCanvas {
    glm::vec2 referenceResolution = PhotoboothRootMenuScreen::LandscapeResolution;
    float match = 1.0f;
    // True while a stored look waits to be put back. It stops a second portrait setup from storing
    // the portrait values over the landscape ones.
    bool kept = false;
};

// Closes the timed event that OnViewCreate opened, so both must use the same action name. The
// navigation value tells how the player left: "back", "camera" or "gallery".
void EndScreenEvent(std::string_view navigation) {
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Screen),
                                      AnalyticsParameters{{"navigation", std::string(navigation)}});
}

// The camera screen pushed on "Screens"; none (logged) when the stack or the template is missing.
PhotoboothCameraSelectScreen* PushCameraScreen() {
    // Each step of this chain may give null and passes it on, so one check further down covers a
    // missing controller, stack or template.
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    const Engine::TemplatePtr source =
        root ? root->GetAsset<Engine::Template>(AssetPaths::UI::PhotoboothCameraSelectScreen) : nullptr;
    if (!screens || !source) {
        Engine::Log::Warning(fmt::format("{} cannot show {}", ClassTag, AssetPaths::UI::PhotoboothCameraSelectScreen));
        return nullptr;
    }
    // The pushed screen still needs its Init, which the callers give it: without a picture from
    // the camera button, with one from the album.
    return screens->Push<PhotoboothCameraSelectScreen>(source);
}

} // namespace

// ---- template settings ----

void PhotoboothRootMenuScreen::SetPhotos(const std::array<Engine::SceneObject*, PhotoCount>& cards,
                                         const std::array<PhotoboothCustomPhotoUpdater*, PhotoCount>& frames) {
    for (size_t i = 0; i < PhotoCount; ++i) {
        _photos[i] = cards[i];
        _photoImages[i] = frames[i];
    }
}

Engine::SceneObject* PhotoboothRootMenuScreen::Photo(int index) const {
    // The range is tested on the signed index before the cast, as -1 would turn into a huge
    // size_t. A valid index can still give null when the card is not set.
    return index >= 0 && index < PhotoCount ? _photos[static_cast<size_t>(index)].Get() : nullptr;
}

PhotoboothCustomPhotoUpdater* PhotoboothRootMenuScreen::PhotoImage(int index) const {
    return index >= 0 && index < PhotoCount ? _photoImages[static_cast<size_t>(index)].Get() : nullptr;
}

// ---- lifecycle ----

void PhotoboothRootMenuScreen::OnViewCreate() {
    if (Tandrel::UIRoot* ui = Tandrel::UIRoot::Instance()) _scaler = ui->GetSceneObject().GetComponent<Engine::CanvasScaler>();
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackTimedEvent(std::string(Actions::Photobooth_Screen));
    if (Engine::Button* button = _homeButton.Get()) button->OnClick().AddListener({this, &PhotoboothRootMenuScreen::OnHomeClicked});
    if (Engine::Button* button = _cameraButton.Get()) button->OnClick().AddListener({this, &PhotoboothRootMenuScreen::OnCameraClicked});
    if (Engine::Button* button = _albumButton.Get()) button->OnClick().AddListener({this, &PhotoboothRootMenuScreen::OnAlbumClicked});
    ShowMessage(false);
}

void PhotoboothRootMenuScreen::OnViewStart() {
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* background = views ? (*views)[UIConstants::Background] : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(AssetPaths::UI::PortraitBackgroundScreen) : nullptr;
    if (background && source) {
        _bgScreen = background->Push<PortraitBackgroundScreen>(source);
        // A ratio of 0 switches the backdrop's fitter off, so the picture is stretched over the
        // whole screen.
        if (PortraitBackgroundScreen* bg = _bgScreen.Get()) bg->Init(_bgSprite, 0.0f);
    } else {
        Engine::Log::Warning(fmt::format("{} cannot show {}", ClassTag, AssetPaths::UI::PortraitBackgroundScreen));
    }
    // The frames are filled before the slide-in starts, so the cards come into view with their
    // pictures already chosen.
    LoadUserImages();
    UI::UiSound::Play(AssetPaths::Audio::Entering_Photo_Booth);
    Engine::StartRoutine(*this, PhotoSlideIn(), "PhotoSlideIn");
}

void PhotoboothRootMenuScreen::OnViewDestroy() {
    // Does nothing unless an album request is still waiting for its answer; then it removes the
    // listeners that point at this screen.
    SubscribeAlbum(false);
    // The slide-in and shuffle tweens have completion callbacks that capture this screen, so none
    // may outlive it.
    for (const auto& card : _photos)
        if (Engine::SceneObject* object = card.Get()) Engine::Tween::Cancel(*object);
}

// ---- orientation ----

void PhotoboothRootMenuScreen::Init() {
    // OnViewCreate finds the scaler only if the UI root exists by then, so look once more before
    // the canvas is changed.
    if (!_scaler) {
        if (Tandrel::UIRoot* ui = Tandrel::UIRoot::Instance()) _scaler = ui->GetSceneObject().GetComponent<Engine::CanvasScaler>();
    }
    CanvasSetup(true);
}

void PhotoboothRootMenuScreen::CanvasSetup(bool initialSetup) {
    Engine::Screen& screen = GetScene().Service<Engine::Screen>();
    // The stored look belongs to the scene, not to this screen, so it does not depend on which
    // screen object set the portrait canvas.
    LandscapeCanvas& landscape = GetScene().Service<LandscapeCanvas>();
    Engine::CanvasScaler* scaler = _scaler.Get();
    if (initialSetup) {
        screen.autorotateToLandscapeLeft = false;
        screen.autorotateToLandscapeRight = false;
        screen.autorotateToPortrait = true;
        screen.autorotateToPortraitUpsideDown = false;
        screen.SetOrientation(Engine::ScreenOrientation::Portrait);
        if (scaler) {
            // Has to come before the two setters below, or 1536 x 2048 matched on width would be
            // stored as the look to go back to.
            if (!landscape.kept) landscape = {scaler->ReferenceResolution(), scaler->MatchWidthOrHeight(), true};
            scaler->SetReferenceResolution(PortraitResolution);
            scaler->SetMatchWidthOrHeight(0.0f);
        }
        return;
    }
    // Back to turning with the device between both landscapes, as the rest of the game does.
    screen.autorotateToLandscapeLeft = true;
    screen.autorotateToLandscapeRight = true;
    screen.autorotateToPortrait = false;
    screen.autorotateToPortraitUpsideDown = false;
    screen.SetOrientation(Engine::ScreenOrientation::AutoRotation);
    if (scaler) {
        // Without a stored look, as when no scaler was there on entry, this falls back to 2048 x
        // 1536 matched on height.
        scaler->SetReferenceResolution(landscape.kept ? landscape.referenceResolution : LandscapeResolution);
        scaler->SetMatchWidthOrHeight(landscape.kept ? landscape.match : 1.0f);
    }
    // Lets the next entry store the canvas afresh, including any change made to it in between.
    landscape.kept = false;
}

// ---- creations ----

std::optional<int> PhotoboothRootMenuScreen::CreationNumber(std::string_view fileName) {
    // The prefix ends in an underscore and the extension starts with a dot, so the two cannot
    // overlap in a name that passes. The length subtraction below therefore never goes under zero:
    // a name of 22 characters less 16 and 4 leaves 2 digits.
    if (!fileName.starts_with(CreationPrefix) || !fileName.ends_with(CreationExtension)) return std::nullopt;
    const std::string_view digits =
        fileName.substr(CreationPrefix.size(), fileName.size() - CreationPrefix.size() - CreationExtension.size());
    // from_chars would take a leading minus, so "PhotoboothFinal_-5.png" is turned away here, as
    // is a name with nothing between prefix and extension.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits alone can still be too large for an int: 2147483648 gives an out-of-range error and
    // the file does not count as a creation.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::vector<fs::path> PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots(const fs::path& folder) {
    std::vector<std::pair<int, fs::path>> found;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing. The loop then
    // ends, and whatever was found up to that point is still sorted and returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An entry whose type cannot be read is skipped; a successful increment clears its error,
        // so it does not end the listing.
        if (!it->is_regular_file(error)) continue;
        if (const auto number = CreationNumber(it->path().filename().string())) found.emplace_back(*number, it->path());
    }
    if (error) Engine::Log::Warning(fmt::format("{} cannot list {}: {}", ClassTag, folder.string(), error.message()));
    // The listing's order is the platform's; the number says which creation is the newest.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> paths;
    paths.reserve(found.size());
    for (auto& [number, path] : found) paths.push_back(std::move(path));
    return paths;
}

std::vector<fs::path> PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots() const {
    return GetListOfPhotoboothScreenshots(GetScene().Service<Engine::Application>().PersistentDataPath());
}

void PhotoboothRootMenuScreen::LoadUserImages() {
    const std::vector<fs::path> creations = GetListOfPhotoboothScreenshots();
    if (creations.empty()) {
        // With no creations at all, every frame gets no sprite and a negative ratio, the same
        // value that means "not known yet" below.
        for (const auto& frame : _photoImages)
            if (PhotoboothCustomPhotoUpdater* updater = frame.Get()) updater->Init(nullptr, false, -1.0f);
        return;
    }
    // Negative until a picture has loaded. The slots run from the newest creation on, so the first
    // that loads sets the shape for empty slots after it: a single 1536 x 2048 creation gives 0.75
    // to slots 1 and 2.
    float ratio = -1.0f;
    for (size_t slot = 0; slot < PhotoCount; ++slot) {
        PhotoboothCustomPhotoUpdater* updater = _photoImages[slot].Get();
        if (!updater) continue;
        std::shared_ptr<Engine::Sprite> sprite = slot < creations.size() ? UI::UIUtils::LoadSpriteFromDisk(creations[slot]) : nullptr;
        if (sprite) {
            const glm::vec2 size = sprite->GetRect().size();
            // Read before the sprite is moved into the updater. The height check avoids a division
            // by zero.
            if (ratio < 0.0f && size.y > 0.0f) ratio = size.x / size.y;
            updater->Init(std::move(sprite), true, -1.0f);
        } else if (ratio > 0.0f) {
            updater->Init(nullptr, false, ratio);
        }
    }
}

// ---- the card stack ----

int PhotoboothRootMenuScreen::DrawingOrder(const Engine::SceneObject& card) { return card.GetTransform().GetSiblingIndex() + 1; }

void PhotoboothRootMenuScreen::SetDrawingOrders(const std::array<Engine::SceneObject*, PhotoCount>& cards,
                                                const std::array<int, PhotoCount>& orders) {
    // The cards are the stack's only children: drawn in sibling order, the highest order last.
    std::array<size_t, PhotoCount> byOrder{0, 1, 2};
    // Sorts card indexes, not cards, so each card stays matched with its order. Orders {3, 2, 1}
    // give the indexes 2, 1, 0; card 0 is moved to the end last and is drawn in front. The index
    // list above is written out for three cards and has to grow with PhotoCount.
    std::sort(byOrder.begin(), byOrder.end(), [&](size_t a, size_t b) { return orders[a] < orders[b]; });
    for (const size_t i : byOrder)
        if (cards[i]) cards[i]->GetTransform().SetAsLastSibling();
}

Engine::Routine PhotoboothRootMenuScreen::PhotoSlideIn() {
    std::array<Engine::SceneObject*, PhotoCount> cards{};
    for (size_t i = 0; i < PhotoCount; ++i) {
        cards[i] = _photos[i].Get();
        // The stack's centre is 40 left of the canvas centre, so a card 860 wide at x 1500 has its
        // left edge at 1030, past the canvas edge at 768 and out of sight.
        if (cards[i]) cards[i]->GetTransform().SetLocalPosition(CardStart);
    }
    SetDrawingOrders(cards, {3, 2, 1});
    co_await Engine::WaitSeconds(1.0);
    for (size_t i = 0; i < PhotoCount; ++i) {
        // Looked up again through the reference, because a card may have been destroyed during the
        // wait.
        Engine::SceneObject* card = _photos[i].Get();
        if (!card) continue;
        // The cards start 0, 0.2 and 0.4 seconds after the wait and take 0.4 seconds each, so the
        // last arrives after 0.8. Only x moves; the stack's downward steps first appear with the
        // shuffle.
        Engine::TweenHandle move = Engine::Tween::LocalMoveX(*card, SlideInTargets[i], 0.4f)
                                       .SetDelay(0.2f * static_cast<float>(i))
                                       .SetEase(Engine::Ease::OutBack);
        // The last slot has the longest delay, so its end is the end of the whole slide-in. The
        // shuffle follows 0.3 seconds later.
        if (i + 1 == PhotoCount) {
            move.OnComplete([this] {
                Engine::Invoke(*this, SlideInCompleteCall, [this] { OnSlideInComplete(); }, 0.3);
            });
        }
    }
}

void PhotoboothRootMenuScreen::StopShuffle() {
    Engine::StopRoutine(_shuffle);
    _shuffle = {};
}

void PhotoboothRootMenuScreen::OnSlideInComplete() {
    // Two shuffle routines would move the same cards and rotate the same order, so an earlier one
    // is stopped first.
    StopShuffle();
    // Home may have hidden the screen while the delayed call was waiting; then no shuffle is
    // started.
    if (GetSceneObject().IsActiveInHierarchy()) _shuffle = Engine::StartRoutine(*this, ShufflePhotos(), "ShufflePhotos");
}

Engine::Routine PhotoboothRootMenuScreen::ShufflePhotos() {
    UI::UiSound::Play(AssetPaths::Audio::Flipping_Thru_Photos);
    // Starts from the template's order, with index 0 on top. From here on _shuffleOrder says which
    // card is on top, second and third.
    _shuffleOrder = _photos;
    while (true) {
        // The wait stands at the head of the loop, so a pass that finds no top card still gives up
        // control instead of spinning. It also has to be longer than one round of moves: 0.55
        // seconds out and 0.45 back, with the third card settling at 1.05.
        co_await Engine::WaitSeconds(2.0);
        Engine::SceneObject* top = _shuffleOrder[0].Get();
        if (!top) continue;
        Engine::Tween::LocalMove(*top, ShuffleOut, 0.55f).SetEase(Engine::Ease::InBack).OnComplete([this] {
            // The callback runs after the outward move, so the cards are fetched anew rather than
            // captured as pointers.
            Engine::SceneObject* old = _shuffleOrder[0].Get();
            Engine::SceneObject* second = _shuffleOrder[1].Get();
            Engine::SceneObject* third = _shuffleOrder[2].Get();
            // While the old top card is out to the side it goes to the back, the second comes to
            // the front and the third to the middle. Changed any earlier, the card would drop
            // behind the others before it had moved away.
            SetDrawingOrders({old, second, third}, {1, 3, 2});
            if (second)
                Engine::Tween::LocalMove(*second, StackPositions[0], 0.35f).SetDelay(0.05f).SetEase(Engine::Ease::OutBack);
            if (third)
                Engine::Tween::LocalMove(*third, StackPositions[1], 0.35f).SetDelay(0.15f).SetEase(Engine::Ease::OutBack);
            if (!old) return;
            Engine::Tween::LocalMove(*old, StackPositions[2], 0.45f).SetEase(Engine::Ease::OutBack).OnComplete([this] {
                // A, B, C becomes B, C, A, so the next pass takes B off the top. The orders set
                // next describe the same picture as {1, 3, 2} did before the rotation.
                std::rotate(_shuffleOrder.begin(), _shuffleOrder.begin() + 1, _shuffleOrder.end());
                SetDrawingOrders({_shuffleOrder[0].Get(), _shuffleOrder[1].Get(), _shuffleOrder[2].Get()}, {3, 2, 1});
            });
        });
    }
}

// ---- buttons ----

void PhotoboothRootMenuScreen::ButtonEnabler(bool e) {
    if (Engine::Button* button = _homeButton.Get()) button->SetInteractable(e);
    if (Engine::Button* button = _albumButton.Get()) button->SetInteractable(e);
    if (Engine::Button* button = _cameraButton.Get()) button->SetInteractable(e);
}

void PhotoboothRootMenuScreen::OnHomeClicked() {
    ButtonEnabler(false);
    EndScreenEvent("back");
    for (const auto& card : _photos)
        if (Engine::SceneObject* object = card.Get()) object->SetActive(false);
    StopShuffle();
    const GameController* root = GameController::Instance();
    Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr)
        mode->LoadAssets(std::vector<std::any>{MenuState::Default});
    else
        Engine::Log::Warning(fmt::format("{} OnHomeClicked: no mode to go back to", ClassTag));
    // Runs whether or not a mode was found, so the portrait canvas is not left behind.
    CanvasSetup(false);
    GetSceneObject().SetActive(false);
}

void PhotoboothRootMenuScreen::OnCameraClicked() {
    ButtonEnabler(false);
    // Without the permission the click becomes a home click, which also ends the screen's event as
    // "back".
    if (!Engine::PlatformService<Engine::IPermissions>(GetScene()).IsGranted(Engine::Permission::Camera)) {
        OnHomeClicked();
        return;
    }
    // Ended only after the permission check, since OnHomeClicked ends the event itself and it
    // would otherwise end twice.
    EndScreenEvent("camera");
    if (PhotoboothCameraSelectScreen* camera = PushCameraScreen()) {
        camera->Init(false, nullptr);
    } else {
        ButtonEnabler(true);
    }
}

void PhotoboothRootMenuScreen::OnAlbumClicked() {
    // Off until the album answers, so a second tap cannot open a second picker or push twice.
    ButtonEnabler(false);
    ShowMessage(false);
    // Listens before the picker opens, so an answer that comes during Open is not missed.
    SubscribeAlbum(true);
    Engine::Scene& scene = GetScene();
    const fs::path folder = Engine::PlatformService<Engine::IPicturesFolder>(scene).Folder();
    // A false result is taken to mean that no answer will follow, so the listeners and the buttons
    // are put back here.
    if (!Engine::PlatformService<Engine::IAlbumPicker>(scene).Open(folder)) {
        SubscribeAlbum(false);
        ButtonEnabler(true);
    }
}

void PhotoboothRootMenuScreen::SubscribeAlbum(bool subscribe) {
    // Makes repeated calls harmless: listeners are added once per request, and OnViewDestroy may
    // call this whether or not an answer has come.
    if (subscribe == _albumSubscribed) return;
    // Never makes a picker while the scene is going; one that is gone has no listeners left.
    Engine::IAlbumPicker* picker = subscribe ? &Engine::PlatformService<Engine::IAlbumPicker>(GetScene())
                                             : GetScene().FindService<Engine::IAlbumPicker>();
    _albumSubscribed = subscribe;
    if (!picker) return;
    if (subscribe) {
        picker->Picked += {this, &PhotoboothRootMenuScreen::OnImageSelectedCallback};
        picker->Cancelled += {this, &PhotoboothRootMenuScreen::OnAlbumCancelled};
    } else {
        picker->Picked -= {this, &PhotoboothRootMenuScreen::OnImageSelectedCallback};
        picker->Cancelled -= {this, &PhotoboothRootMenuScreen::OnAlbumCancelled};
    }
}

void PhotoboothRootMenuScreen::OnAlbumCancelled() {
    // Each answer ends its subscription; the next album click subscribes again.
    SubscribeAlbum(false);
    ButtonEnabler(true);
}

std::shared_ptr<Engine::Sprite> PhotoboothRootMenuScreen::LoadAlbumPicture(const fs::path& path) {
    std::error_code error;
    const uintmax_t bytes = fs::file_size(path, error);
    // Has to be tested before the size, because a failed file_size returns the largest uintmax_t
    // and would be logged as a picture that is too large.
    if (error) {
        Engine::Log::Warning(fmt::format("{} cannot read the album picture {}: {}", ClassTag, path.string(), error.message()));
        return nullptr;
    }
    // The limit is 167,772,160 bytes, and a file of exactly that size still passes. Checked before
    // anything is read from the file.
    if (bytes > MaxAlbumFileBytes) {
        Engine::Log::Warning(fmt::format("{} the album picture {} is too large ({} bytes)", ClassTag, path.string(), bytes));
        return nullptr;
    }
    // The decoder reads the picture's size from its header and refuses one over the limits
    // before it takes any memory for the pixels.
    std::optional<Engine::Texture2D> texture = Engine::IAlbumPicker::LoadPicture(path);
    if (!texture) return nullptr;
    return Engine::Sprite::CreateWhole(std::make_shared<Engine::Texture2D>(std::move(*texture)), {0.0f, 0.0f});
}

void PhotoboothRootMenuScreen::OnImageSelectedCallback(const std::string& path) {
    SubscribeAlbum(false);
    std::shared_ptr<Engine::Sprite> sprite = LoadAlbumPicture(path);
    if (!sprite) {
        ShowMessage(true);
        ButtonEnabler(true);
        return;
    }
    // The screen's event ends once, when the album has given a picture the booth goes on with; a
    // cancelled or unusable pick leaves it running for the way the player leaves after all.
    EndScreenEvent("gallery");
    // The buttons stay off during the routine's wait, so no second action can start before the
    // camera screen is pushed.
    Engine::StartRoutine(*this, DelayedScreenChange(std::move(sprite)), "DelayedScreenChange");
}

void PhotoboothRootMenuScreen::ShowMessage(bool show) {
    Engine::Text* text = _message.Get();
    if (!text) return;
    // The text is set only when it is shown; hiding leaves the old words in place.
    if (show) text->SetText(std::string(AlbumFailedMessage));
    text->GetSceneObject().SetActive(show);
}

Engine::Routine PhotoboothRootMenuScreen::DelayedScreenChange(std::shared_ptr<Engine::Sprite> sprite) {
    // The sprite is a by-value parameter, so the routine holds its own share of it across this
    // wait, after the callback has returned.
    co_await Engine::WaitSeconds(0.5);
    if (PhotoboothCameraSelectScreen* camera = PushCameraScreen()) {
        camera->Init(true, std::move(sprite));
    } else {
        ButtonEnabler(true);
    }
}

} // namespace Zorvex::Project

/*
 * Routes requests for the big screen to its panels and overlay. Each public show method first
 * offers itself to QueueWhileTutorial; if it is not held back, it wires the panels, starts the
 * content, then slides the panels through SetContentType and sets the overlay. When a video or
 * avatar animation ends, its panel calls ContentFinished, which brings back the resting panel and
 * tells the subscribers. Skipping the tutorial overlay raises OnTutorialFinished, whose
 * subscribers include the held requests. SetParts has to come before the first request or OnStart,
 * since wiring happens once.
 */
#include "game/core/field/screen/FieldJumbotron.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/Canvas.h"
#include "game/core/field/screen/JumbotronAvatarContent.h"
#include "game/core/field/screen/JumbotronOverlay.h"
#include "game/core/field/screen/JumbotronStaticContent.h"
#include "game/core/field/screen/JumbotronTeamIcon.h"
#include "game/core/field/screen/JumbotronVIPRoom.h"
#include "game/core/field/screen/JumbotronVideoContent.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

namespace Zorvex::Project {

namespace {
// Names the delayed call so that a later avatar request can cancel exactly this one.
constexpr std::string_view AVATAR_FALLBACK = "AvatarContentFinished";
}

// Any part may be null: the code that uses a part tests for it and skips its share of the work.
void FieldJumbotron::SetParts(const Parts& parts) {
    _staticContent = parts.staticContent;
    _imageContent = parts.imageContent;
    _videoContent = parts.videoContent;
    _avatarContent = parts.avatarContent;
    _vipRoom = parts.vipRoom;
    _overlay = parts.overlay;
    _eyeFocalPoint = parts.eyeFocalPoint;
    _contentReadyPosition = parts.contentReadyPosition;
    _contentOutPosition = parts.contentOutPosition;
}

JumbotronStaticContent* FieldJumbotron::StaticContent() const { return _staticContent.Get(); }
JumbotronStaticContent* FieldJumbotron::ImageContent() const { return _imageContent.Get(); }
JumbotronVideoContent* FieldJumbotron::VideoContent() const { return _videoContent.Get(); }
JumbotronAvatarContent* FieldJumbotron::AvatarContent() const { return _avatarContent.Get(); }
JumbotronVIPRoom* FieldJumbotron::VIPRoom() const { return _vipRoom.Get(); }
JumbotronOverlay* FieldJumbotron::Overlay() const { return _overlay.Get(); }

void FieldJumbotron::OnCreate() {
    // The skip button is tapped through the game camera.
    const GameController* root = GameController::Instance();
    if (Engine::Camera* camera = root ? root->mainCamera() : nullptr) {
        std::vector<Engine::Canvas*> canvases;
        GetSceneObject().GetComponentsInChildren(canvases, true);
        for (Engine::Canvas* canvas : canvases) canvas->SetWorldCamera(camera);
    }
    // Collected once; SetTeam later passes over icons whose reference has become empty.
    std::vector<JumbotronTeamIcon*> icons;
    GetSceneObject().GetComponentsInChildren(icons, true);
    _teamIcons.assign(icons.begin(), icons.end());
}

void FieldJumbotron::OnStart() { WirePanels(); }

// Runs at the first request too: a game may ask for pictures in the frame the screen was made.
void FieldJumbotron::WirePanels() {
    // OnStart and every show request come through here; without the flag the panels would be
    // subscribed to again and each finish would be reported several times.
    if (_panelsWired) return;
    _panelsWired = true;
    if (JumbotronVideoContent* video = VideoContent()) {
        video->OnVideoStarted += {this, &FieldJumbotron::ContentStarted};
        video->OnVideoCompleted += {this, &FieldJumbotron::ContentFinished};
    }
    if (JumbotronAvatarContent* avatar = AvatarContent()) {
        avatar->OnAnimationStarted += {this, &FieldJumbotron::ContentStarted};
        avatar->OnAnimationCompleted += {this, &FieldJumbotron::ContentFinished};
        if (!VIPRoom()) Engine::Log::Warning("Jumbotron: AvatarRoom reference not set, no 3D render for AvatarContent.");
    }
    // The resting panel's own place becomes the spot where every panel is shown. It has to be read
    // before SetContentType first moves that panel, or a place on the way out could be recorded.
    // Without a resting panel the spot stays at the origin.
    if (JumbotronStaticContent* resting = StaticContent())
        _contentVisiblePosition = resting->GetTransform().LocalPosition();
}

// A missing overlay counts as no tutorial, so requests then run at once.
bool FieldJumbotron::IsTutorialVisible() const {
    const JumbotronOverlay* overlay = Overlay();
    return overlay && overlay->CurrentState() == JumbotronOverlayState::Tutorial;
}

// On true the caller must return without touching the screen, because the request will call it
// again later. On false the delegate is dropped and the caller carries on itself.
bool FieldJumbotron::QueueWhileTutorial(Engine::Delegate<void()> request) {
    if (!IsTutorialVisible()) return false;
    OnTutorialFinished += std::move(request);
    return true;
}

void FieldJumbotron::ReleaseTutorialHold() {
    JumbotronOverlay* overlay = Overlay();
    if (!overlay || overlay->CurrentState() != JumbotronOverlayState::Tutorial) return;
    // Unsubscribing and clearing come before the state change, so a dismissal raised while the
    // overlay hides can't replay the waiting requests.
    overlay->OnDismissTutorial.RemoveAll({this, &FieldJumbotron::TutorialDismissed});
    OnTutorialFinished.Clear();
    overlay->SetState(JumbotronOverlayState::Hidden);
}

void FieldJumbotron::SetTeam(std::string_view team) {
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* record = data ? data->GetTeamData(team) : nullptr;
    if (!record) {
        Engine::Log::Warning(fmt::format("Jumbotron: Team Data not found for ID={0}", team));
        return;
    }
    // The root is known to exist here, since the team record was reached through it. A missing
    // logo leaves the icons as they were, while the room and the background colour still change.
    const auto texture =
        root->GetAsset<Engine::Texture2D>(AssetPaths::Team::GetPathForTeamAsset(team, AssetPaths::Team::Asset::Logo));
    if (texture && !_teamIcons.empty()) {
        const auto picture = Engine::Sprite::CreateWhole(texture, {0.5f, 0.5f});
        for (const auto& icon : _teamIcons)
            if (JumbotronTeamIcon* live = icon.Get()) live->UpdateIcon(picture);
    }
    if (JumbotronVIPRoom* room = VIPRoom()) room->InitForTeam(team);
    if (JumbotronStaticContent* resting = StaticContent()) resting->SetBackgroundColor(record->BackgroundColor.ToColor());
}

void FieldJumbotron::PlayAvatarAnimation(std::string_view eventName, JumbotronOverlayState overlayState, float exitTime) {
    // The name is copied into a string because the caller's view may be gone by the time the
    // request is replayed. The replay calls this method afresh, so the tutorial test runs again.
    if (QueueWhileTutorial(Engine::Delegate<void()>::Owned(this, [this, name = std::string(eventName), overlayState, exitTime] {
            PlayAvatarAnimation(name, overlayState, exitTime);
        })))
        return;
    WirePanels();
    // An older fallback still counting down would otherwise end this newer animation early.
    Engine::CancelInvoke(*this, AVATAR_FALLBACK);
    if (JumbotronAvatarContent* avatar = AvatarContent()) {
        // The panel finishes on time with or without a room to show.
        avatar->PlayAnimation(eventName, exitTime);
    } else if (exitTime > 0.0f) {
        // No avatar panel: the content still finishes after its time, so an outro never hangs.
        Engine::Invoke(*this, AVATAR_FALLBACK, [this] { ContentFinished(); }, exitTime);
    }
    SetContentType(JumbotronContentType::Avatar);
    SetOverlayState(overlayState);
}

void FieldJumbotron::ShowImage(std::string_view filePath, JumbotronOverlayState overlayState, float exitTime) {
    if (QueueWhileTutorial(Engine::Delegate<void()>::Owned(this, [this, path = std::string(filePath), overlayState, exitTime] {
            ShowImage(path, overlayState, exitTime);
        })))
        return;
    WirePanels();
    if (JumbotronStaticContent* pictures = ImageContent()) pictures->ChangeBackgroundImage(filePath);
    SetContentType(JumbotronContentType::Image);
    SetOverlayState(overlayState);
}

void FieldJumbotron::ShowImageSequence(std::span<const std::string> files, JumbotronOverlayState overlayState,
                                       float exitTime) {
    // A span owns nothing, so the queued request keeps its own copy of every path.
    if (QueueWhileTutorial(Engine::Delegate<void()>::Owned(
            this, [this, paths = std::vector<std::string>(files.begin(), files.end()), overlayState, exitTime] {
                ShowImageSequence(std::span<const std::string>(paths), overlayState, exitTime);
            })))
        return;
    WirePanels();
    if (JumbotronStaticContent* pictures = ImageContent()) pictures->PlayImageSequence(files);
    SetContentType(JumbotronContentType::Image);
    SetOverlayState(overlayState);
}

void FieldJumbotron::ShowImageSequence(std::span<const std::string_view> files, JumbotronOverlayState overlayState,
                                       float exitTime) {
    // The strings need to live only until the call returns, as the other overload copies them if
    // it has to wait.
    const std::vector<std::string> paths(files.begin(), files.end());
    ShowImageSequence(std::span<const std::string>(paths), overlayState, exitTime);
}

void FieldJumbotron::PlayVideo(std::string_view videoPath, JumbotronOverlayState overlayState, float exitTime) {
    if (QueueWhileTutorial(Engine::Delegate<void()>::Owned(this, [this, path = std::string(videoPath), overlayState, exitTime] {
            PlayVideo(path, overlayState, exitTime);
        })))
        return;
    WirePanels();
    if (JumbotronVideoContent* video = VideoContent()) video->StartVideo(videoPath, exitTime);
    SetContentType(JumbotronContentType::Video);
    SetOverlayState(overlayState);
}

void FieldJumbotron::ShowStaticContent(JumbotronOverlayState overlayState) {
    if (QueueWhileTutorial(
            Engine::Delegate<void()>::Owned(this, [this, overlayState] { ShowStaticContent(overlayState); })))
        return;
    WirePanels();
    SetContentType(JumbotronContentType::Static);
    SetOverlayState(overlayState);
}

// The requested panel is given a slide from the ready marker to the visible spot, even if it was
// already the current one. Other panels are sent to the out marker only if active, so hidden ones
// are left alone. A missing marker is replaced by the visible spot, which makes start and end the
// same.
void FieldJumbotron::SetContentType(JumbotronContentType type) {
    _currentContentType = type;
    const Engine::SceneObject* ready = _contentReadyPosition.Get();
    const Engine::SceneObject* out = _contentOutPosition.Get();
    const glm::vec3 from = ready ? ready->GetTransform().LocalPosition() : _contentVisiblePosition;
    const glm::vec3 to = out ? out->GetTransform().LocalPosition() : _contentVisiblePosition;
    const auto place = [&](JumbotronContent* panel, JumbotronContentType own) {
        if (!panel) return;
        if (own == type) {
            panel->ShowContent(from, _contentVisiblePosition);
        } else if (panel->GetSceneObject().IsActiveSelf()) {
            panel->HideContent(to);
        }
    };
    place(StaticContent(), JumbotronContentType::Static);
    place(VideoContent(), JumbotronContentType::Video);
    place(AvatarContent(), JumbotronContentType::Avatar);
    place(ImageContent(), JumbotronContentType::Image);
}

void FieldJumbotron::SetOverlayState(JumbotronOverlayState state) {
    JumbotronOverlay* overlay = Overlay();
    if (!overlay) return;
    if (state == JumbotronOverlayState::Tutorial) {
        const Engine::Delegate<void()> dismissed{this, &FieldJumbotron::TutorialDismissed};
        // Removing before adding keeps a single subscription however often the tutorial state is
        // set; a second one would handle one skip twice.
        overlay->OnDismissTutorial.RemoveAll(dismissed);
        overlay->OnDismissTutorial += dismissed;
    }
    overlay->SetState(state);
}

void FieldJumbotron::ContentStarted() { OnContentStarted(); }

// The resting panel comes back before the subscribers are told, so content they request in
// response replaces it rather than being replaced by it. While the tutorial shows, only the return
// to the resting panel is queued; the finish is still raised at once. Start subscribers are
// dropped even if nothing ever started, as with an image or a missing video.
void FieldJumbotron::ContentFinished() {
    ShowStaticContent(JumbotronOverlayState::Hidden);
    OnContentFinished();
    OnContentStarted.Clear();
}

// Unsubscribes first, so a replayed request that shows the tutorial again can subscribe anew
// without losing that subscription afterwards.
void FieldJumbotron::TutorialDismissed() {
    if (JumbotronOverlay* overlay = Overlay()) overlay->OnDismissTutorial.RemoveAll({this, &FieldJumbotron::TutorialDismissed});
    OnTutorialFinished();
}

} // namespace Zorvex::Project

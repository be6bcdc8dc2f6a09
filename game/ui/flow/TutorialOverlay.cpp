/*
 * Maps a tutorial type to its picture paths, loads them into the view's images and fades between
 * two of them. Initialize picks which picture goes where and sets _isMultiImage, which switches on
 * the fade that OnUpdate advances one step per call. A click on the play button clears the flag,
 * tells the listeners and pops the view from its stack.
 */
#include "game/ui/flow/TutorialOverlay.h"

#include "engine/core/Math.h"
#include "engine/image/Sprite.h"
#include "framework/ui/IViewStack.h"
#include "game/data/constants/AssetConstants.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"

#include <algorithm>
#include <memory>

namespace Zorvex::Project::UI {

namespace {

using Pics = AssetConstants::Tutorial;

// Gives null when no GameController exists. Show skips a null sprite, so callers can pass the
// result straight on.
std::shared_ptr<Engine::Sprite> LoadPicture(std::string_view path) {
    const GameController* root = GameController::Instance();
    return root ? root->GetAsset<Engine::Sprite>(path) : nullptr;
}

void Show(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {Engine::Math::Lerp(a.r, b.r, t), Engine::Math::Lerp(a.g, b.g, t), Engine::Math::Lerp(a.b, b.b, t), Engine::Math::Lerp(a.a, b.a, t)};
}

} // namespace

// Types without a case of their own give an empty span, which makes Initialize return before it
// touches an image.
std::span<const std::string_view> TutorialOverlay::Pictures(TutorialType type) {
    switch (type) {
    case TutorialType::Kicking: return Pics::KickingImages;
    case TutorialType::Throwing: return Pics::ThrowingImages;
    case TutorialType::Running: return Pics::RunningImages;
    case TutorialType::ThrowingAcc: return Pics::ThrowingAccuracyImages;
    case TutorialType::Catching: return Pics::CatchingImages;
    case TutorialType::Interception: return Pics::InterceptionImages;
    case TutorialType::GhostRush: return Pics::GhostRushImages;
    case TutorialType::SnowballFight: return Pics::SnowballFightImages;
    case TutorialType::FrozenTeammateFireball: return Pics::FrozenTeammateFireballImages;
    case TutorialType::QuickPassing: return Pics::QuickPassingImages;
    case TutorialType::InvisibleDefense: return Pics::InvisibleDefense;
    case TutorialType::FlamingFootballMayhem: return Pics::FlamingFootballMayhem;
    case TutorialType::Upright: return Pics::UprightImages;
    case TutorialType::GiantKnockdown: return Pics::GiantKnockdown;
    case TutorialType::TheFieldIsGlue: return Pics::TheFieldIsGlue;
    case TutorialType::ConveyorBelts: return Pics::ConveyorBelts;
    case TutorialType::MovingEndZones: return Pics::MovingEndZones;
    case TutorialType::RunningbackBodyguard: return Pics::RunningbackBodyguard;
    default: return {};
    }
}

void TutorialOverlay::OnViewCreate() {
    if (Engine::Button* play = _playButton.Get()) play->OnClick().AddListener({this, &TutorialOverlay::OnPlayButtonClicked});
}

void TutorialOverlay::Initialize(TutorialType tutorialType, PowerupType /*powerType*/) {
    const std::span<const std::string_view> pictures = Pictures(tutorialType);
    if (pictures.empty()) return;
    const std::shared_ptr<Engine::Sprite> first = LoadPicture(pictures[0]);
    Show(_tutorialImageBG.Get(), first);
    // With two pictures the first serves as both background and first image. With three, the first
    // stays behind as background and the other two take turns.
    if (pictures.size() == 2) {
        Show(_tutorialImage1.Get(), first);
        Show(_tutorialImage2.Get(), LoadPicture(pictures[1]));
    } else if (pictures.size() == 3) {
        Show(_tutorialImage1.Get(), LoadPicture(pictures[1]));
        Show(_tutorialImage2.Get(), LoadPicture(pictures[2]));
    } else {
        // One picture, or more than three, shows just the first and leaves the cycling flag as it
        // was.
        Show(_tutorialImage1.Get(), first);
        return;
    }
    // The first fade reveals the second image, so it has to start transparent. Otherwise it would
    // already be showing when the fade begins.
    if (Engine::Image* second = _tutorialImage2.Get()) second->SetColor(HIDDEN_COLOR);
    _isMultiImage = true;
}

void TutorialOverlay::OnUpdate() {
    if (!_isMultiImage) return;
    // At 0.018 a call, 55 calls give 0.99 and the 56th gives 1.008, clamped to 1. One fade thus
    // takes 56 frames, however long each frame lasts.
    _lerpTime = std::clamp(_lerpTime + LERP_INCREMENT, 0.0f, 1.0f);
    Engine::Image* first = _tutorialImage1.Get();
    Engine::Image* second = _tutorialImage2.Get();
    if (first && second) {
        // Each step blends from the current colour, not from where the fade began, so the change
        // runs ahead of linear: alpha goes 1, 0.982, then 0.982 * (1 - 0.036), about 0.947. The
        // last step has a factor of 1 and lands on the target.
        first->SetColor(Lerp(first->GetColor(), _reverseImages ? VISIBLE_COLOR : HIDDEN_COLOR, _lerpTime));
        second->SetColor(Lerp(second->GetColor(), _reverseImages ? HIDDEN_COLOR : VISIBLE_COLOR, _lerpTime));
    }
    if (_lerpTime >= 1.0f) {
        // Restarting from 0 with the direction flipped sends the same two images back the other
        // way.
        _lerpTime = 0.0f;
        _reverseImages = !_reverseImages;
    }
}

void TutorialOverlay::OnPlayButtonClicked() {
    UiSound::Play(AssetPaths::Audio::Games::UI::ButtonClick);
    _isMultiImage = false;
    // Listeners run while the view has not yet been popped by this click. Without a parent stack
    // they are still told, and nothing is popped.
    DoneClicked.Raise();
    if (Tandrel::IViewStack* stack = ParentStack()) stack->Pop(true);
}

} // namespace Zorvex::Project::UI

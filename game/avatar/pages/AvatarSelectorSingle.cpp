/*
 * Runs one costume thumbnail: its picture, its owned or locked look, the raise and lower
 * animations, price colours, clicks and the puff. SetupButton comes first, because the price
 * check, the layout and the choice of animation read the outfit and ownership it stores. The
 * picture arrives and leaves separately through SetSprite and SetToUnloaded. Clicks merely raise
 * events; the visible change follows when a handler calls CostumeSelectedVisuals or
 * DeselectCostume. The puff runs from SetupPuff through TriggerPuff to a timed EndPuff. Parts are
 * looked up at each use, and one that is missing is skipped.
 */
#include "game/avatar/pages/AvatarSelectorSingle.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routines.h"
#include "engine/routine/RoutineWait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/avatar/pages/ThumbnailAvatar.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

namespace Zorvex::Project {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Switches the component's whole scene object, children included, rather than the component alone.
template <class T>
void ShowComponent(const Engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetSceneObject().SetActive(shown);
}

Engine::TweenHandle MoveY(Engine::SceneObject& object, float y, float seconds, Engine::Ease ease) {
    return Engine::Tween::LocalMoveY(object, y, seconds).SetEase(ease);
}

void MoveYIfPresent(const Engine::Ref<Engine::SceneObject>& object, float y, float seconds, Engine::Ease ease) {
    if (Engine::SceneObject* o = object.Get()) (void)MoveY(*o, y, seconds, ease);
}

// Keeps x and sets z to 0. Takes a plain pointer so that callers can pass the result of Ref::Get()
// unchecked.
void PlaceY(Engine::Component* element, float y) {
    if (!element) return;
    const glm::vec3 p = element->GetTransform().LocalPosition();
    element->GetTransform().SetLocalPosition({p.x, y, 0.0f});
}

// Null when the controller, its data or the selected team is missing; TriggerPuff then leaves the
// puff's colour as it is.
const Vimble::KorvoTeamData* SelectedTeam() {
    GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    return data ? data->GetSelectedTeam() : nullptr;
}

} // namespace

// Stores references and attaches no listeners. OnCreate connects whichever buttons are set by
// then, so the parts have to be in place before it runs.
void AvatarSelectorSingle::SetParts(const Parts& parts) {
    _parts = parts;
    _background = parts.background;
    _ownedState = parts.ownedState;
    _ownedStateShadow = parts.ownedStateShadow;
    _lockedState = parts.lockedState;
    _lockedStateShadow = parts.lockedStateShadow;
    _newIcon = parts.newIcon;
    _lockIcon = parts.lockIcon;
    _highlightObject = parts.highlightObject;
    _loadedObject = parts.loadedObject;
    _unloadedObject = parts.unloadedObject;
    _cloudParticles = parts.cloudParticles;
    _buyButton = parts.buyButton;
    _selectButton = parts.selectButton;
    _costImageActive = parts.costImageActive;
    _costImageInactive = parts.costImageInactive;
    _costumePreview = parts.costumePreview;
    _costText = parts.costText;
    _registerText = parts.registerText;
    _loadingIcon = parts.loadingIcon;
}

Engine::CanvasGroup* AvatarSelectorSingle::Canvas() const { return _canvasGroup.Get(); }

Engine::Button* AvatarSelectorSingle::BuyButton() const { return _buyButton.Get(); }

void AvatarSelectorSingle::OnCreate() {
    // A copy of the template: its parts are the copy's own, found again by their paths under it.
    if (Engine::Button* select = _selectButton.Get())
        select->OnClick().AddListener({this, &AvatarSelectorSingle::OnCostumeSelected});
    if (Engine::Button* buy = _buyButton.Get())
        buy->OnClick().AddListener({this, &AvatarSelectorSingle::OnCostumePurchaseButtonSelected});
}

// A routine ends when its object goes inactive, so the spinner starts again whenever the thumbnail
// comes back.
void AvatarSelectorSingle::OnEnable() {
    // The running check prevents a second routine on the same icon, which would turn it twice a
    // frame and so at double speed.
    if (_loadingIcon.Get() && !Engine::IsRunning(_loadingIconRoutine))
        _loadingIconRoutine = Engine::StartRoutine(*this, RotationRoutine(), "RotationRoutine");
}

void AvatarSelectorSingle::OnDestroy() {
    if (Engine::Button* select = _selectButton.Get())
        select->OnClick().RemoveListener({this, &AvatarSelectorSingle::OnCostumeSelected});
    if (Engine::Button* buy = _buyButton.Get())
        buy->OnClick().RemoveListener({this, &AvatarSelectorSingle::OnCostumePurchaseButtonSelected});
    // Still subscribed if the thumbnail is destroyed after SetupPuff but before the renderer has
    // made its target.
    if (Engine::ObjectRenderer3D* puff = _puffRenderer.Get()) puff->TargetInstantiated -= {this, &AvatarSelectorSingle::TriggerPuff};
}

// Can be called again for the same thumbnail, as the page does after each re-render. Ownership has
// to be stored before SetButtonState, which reads it.
void AvatarSelectorSingle::SetupButton(const Vimble::AvatarOutfitData& costumeData, UserDefines::Gender gender, bool owned) {
    _data = costumeData;
    _hasData = true;
    // Anything other than Girl, Generic included, gets the Boy suffix: template "Pirate" gives
    // "Pirate_Girl" for Girl and "Pirate_Boy" otherwise.
    _costume = fmt::format("{0}_{1}", costumeData.Template, gender == UserDefines::Gender::Girl ? "Girl" : "Boy");
    _owned = owned;
    _costumeID = costumeData.ID;
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    SetButtonState();
    if (Engine::Text* cost = _costText.Get()) cost->SetText(fmt::format("{}", costumeData.Cost));
}

// Also lays the preview out at its lowered place, so a thumbnail that should stand raised needs
// CostumeSelectedVisuals afterwards. Owned and locked previews differ in size, x and resting
// height.
void AvatarSelectorSingle::SetButtonState() {
    Show(_ownedState, _owned);
    Show(_lockedState, !_owned);
    Show(_lockIcon, !_owned);
    if (_owned) SetPreviewRect(OWNED_SIZE_DELTA, OWNED_COSTUME_X, OWNED_COSTUME_DOWN_POSITION);
    else SetPreviewRect(LOCKED_SIZE_DELTA, LOCKED_COSTUME_X, LOCKED_COSTUME_DOWN_POSITION);
}

void AvatarSelectorSingle::SetPreviewRect(float size, float x, float y) {
    Engine::Image* preview = _costumePreview.Get();
    if (!preview) return;
    // Holds as long as the preview's transform is a RectTransform, which the size setting below
    // needs.
    auto& rect = static_cast<Engine::RectTransform&>(preview->GetTransform());
    rect.SetSizeDelta({size, size});
    rect.SetLocalPosition({x, y, 0.0f});
    (void)MoveY(preview->GetSceneObject(), y, 0.1f, Engine::Ease::OutQuad);
}

// Shows the loaded state whatever is passed, null included; SetToUnloaded is the way to take a
// picture away.
void AvatarSelectorSingle::SetSprite(std::shared_ptr<Engine::Sprite> pSprite) {
    Show(_unloadedObject, false);
    Show(_loadedObject, true);
    if (Engine::Image* preview = _costumePreview.Get()) preview->SetSprite(std::move(pSprite));
}

// Takes away the picture and nothing else. The outfit data stays, so AvatarPage::GetSelector still
// finds this thumbnail by its outfit after the page is unloaded.
void AvatarSelectorSingle::SetToUnloaded() {
    Show(_unloadedObject, true);
    Show(_loadedObject, false);
    if (Engine::Image* preview = _costumePreview.Get()) preview->SetSprite(nullptr);
}

// Judged by the sprite itself, with no separate flag to keep in step with SetSprite and
// SetToUnloaded.
bool AvatarSelectorSingle::IsLoaded() const {
    const Engine::Image* preview = _costumePreview.Get();
    return preview && preview->GetSprite();
}

// Hands out a share of the texture, so it stays alive for a caller drawing into it even if the
// page drops its own share.
std::shared_ptr<Engine::Texture2D> AvatarSelectorSingle::GetTexture() const {
    const Engine::Image* preview = _costumePreview.Get();
    if (!preview || !preview->GetSprite()) return nullptr;
    return preview->GetSprite()->Texture();
}

void AvatarSelectorSingle::UpdateBuyButton(int32_t currency) {
    // Having exactly the price is enough: at a cost of 500, a currency of 500 is affordable and
    // 499 is not. The cost comes from the last SetupButton.
    const bool affordable = currency >= _data.Cost;
    if (Engine::Text* cost = _costText.Get()) cost->SetColor(affordable ? COST_TEXT_COLOR_ACTIVE : COST_TEXT_COLOR_INACTIVE);
    // The two coin images are opposites, so one is shown whenever the other is hidden. Whether the
    // buy button reacts is not decided here but in SetBuyButtonLive.
    ShowComponent(_costImageActive, affordable);
    ShowComponent(_costImageInactive, !affordable);
}

void AvatarSelectorSingle::ShowHighlighted(bool show) { Show(_highlightObject, show); }

// Changes neither the selected flag nor the look; AvatarPage passes the event on to its own
// listeners.
void AvatarSelectorSingle::OnCostumeSelected() { OnCostumeButtonCallback.Raise(*this); }

void AvatarSelectorSingle::OnCostumePurchaseButtonSelected() { OnCostumePurchaseCallback.Raise(*this); }

void AvatarSelectorSingle::SetBuyButtonLive(bool live) {
    Engine::Button* buy = _buyButton.Get();
    if (!buy) return;
    buy->SetInteractable(live);
    // The image stops taking pointer hits as well, so a button that is not live does not catch
    // clicks over its area.
    if (auto* image = buy->GetComponent<Engine::Image>()) image->SetRaycastTarget(live);
}

// Leaves the selected flag to the caller. An owned costume loses its new icon and is marked seen,
// which the check on the icon limits to times when it was showing. A locked one keeps the icon
// while raised, and its buy button comes to life.
void AvatarSelectorSingle::CostumeSelectedVisuals() {
    if (_owned) {
        Engine::SceneObject* newIcon = _newIcon.Get();
        if (newIcon && newIcon->IsActiveSelf()) {
            newIcon->SetActive(false);
            ThumbnailAvatar::MarkSeen(_costumeID);
        }
    } else {
        SetBuyButtonLive(true);
    }
    AnimateUp();
}

// The counterpart of CostumeSelectedVisuals: a locked thumbnail can be bought from only while it
// is raised.
void AvatarSelectorSingle::DeselectCostume() {
    selected = false;
    if (!_owned) SetBuyButtonLive(false);
    AnimateDown();
}

// From here on AnimateUp and AnimateDown take their owned branch. SetButtonState also resizes the
// preview and puts it at the owned resting height.
void AvatarSelectorSingle::SetPurchased() {
    _owned = true;
    SetButtonState();
}

void AvatarSelectorSingle::SetNew() { Show(_newIcon, true); }

void AvatarSelectorSingle::PlacePriceRow(bool up) {
    const glm::vec3& coin = up ? COST_IMAGE_UP_POSITION : COST_IMAGE_DOWN_POSITION;
    // Both coins are moved, hidden one included, so that whichever UpdateBuyButton shows next is
    // already in the right place.
    for (Engine::Image* image : {_costImageActive.Get(), _costImageInactive.Get()})
        if (image) image->GetTransform().SetLocalPosition(coin);
    const float y = up ? COST_TEXT_UP_Y : COST_TEXT_DOWN_Y;
    PlaceY(_costText.Get(), y);
    PlaceY(_registerText.Get(), y);
}

// The owned and locked branches move different parts to different heights, so ownership must be up
// to date before the call. The locked preview and its shadow take half the time; the price row
// jumps at once without a tween. AnimateDown has to bring back whatever is moved or switched on
// here.
void AvatarSelectorSingle::AnimateUp() {
    MoveYIfPresent(_newIcon, ICON_UP_POSITION, ANIMATION_TIME, Engine::Ease::OutBack);
    MoveYIfPresent(_lockIcon, ICON_UP_POSITION, ANIMATION_TIME, Engine::Ease::OutBack);
    Engine::Image* preview = _costumePreview.Get();
    if (_owned) {
        if (preview) {
            (void)MoveY(preview->GetSceneObject(), OWNED_COSTUME_UP_POSITION, ANIMATION_TIME, Engine::Ease::InOutBack);
            (void)Engine::Tween::Scale(preview->GetSceneObject(), COSTUME_UP_SCALE, ANIMATION_TIME);
        }
        MoveYIfPresent(_ownedStateShadow, OWNED_SHADOW_UP_POSITION, ANIMATION_TIME, Engine::Ease::InOutBack);
    } else {
        if (Engine::Button* buy = _buyButton.Get())
            if (auto* shadow = buy->GetComponent<Engine::Shadow>()) shadow->SetEnabled(true);
        PlacePriceRow(true);
        if (preview) {
            (void)MoveY(preview->GetSceneObject(), LOCKED_COSTUME_UP_POSITION, HALF_ANIMATION_TIME, Engine::Ease::InOutBack);
            (void)Engine::Tween::Scale(preview->GetSceneObject(), COSTUME_UP_SCALE, HALF_ANIMATION_TIME);
        }
        // No ease is set for this shadow, so it moves with the tween's default, unlike its owned
        // counterpart.
        if (Engine::SceneObject* shadow = _lockedStateShadow.Get())
            (void)Engine::Tween::LocalMoveY(*shadow, LOCKED_SHADOW_UP_POSITION, HALF_ANIMATION_TIME);
    }
    MoveYIfPresent(_background, BG_UP_POSITION, ANIMATION_TIME, Engine::Ease::InOutSine);
}

// The new icon is hidden rather than moved back, whether or not the costume is owned.
void AvatarSelectorSingle::AnimateDown() {
    Show(_newIcon, false);
    MoveYIfPresent(_lockIcon, ICON_DOWN_POSITION, ANIMATION_TIME, Engine::Ease::OutBack);
    Engine::Image* preview = _costumePreview.Get();
    if (_owned) {
        if (preview) {
            (void)MoveY(preview->GetSceneObject(), OWNED_COSTUME_DOWN_POSITION, ANIMATION_TIME, Engine::Ease::InOutBack);
            (void)Engine::Tween::Scale(preview->GetSceneObject(), COSTUME_DOWN_SCALE, ANIMATION_TIME);
        }
        MoveYIfPresent(_ownedStateShadow, OWNED_SHADOW_DOWN_POSITION, ANIMATION_TIME, Engine::Ease::InOutBack);
    } else {
        if (Engine::Button* buy = _buyButton.Get())
            if (auto* shadow = buy->GetComponent<Engine::Shadow>()) shadow->SetEnabled(false);
        PlacePriceRow(false);
        if (preview) {
            (void)MoveY(preview->GetSceneObject(), LOCKED_COSTUME_DOWN_POSITION, HALF_ANIMATION_TIME, Engine::Ease::InOutBack);
            (void)Engine::Tween::Scale(preview->GetSceneObject(), COSTUME_DOWN_SCALE, HALF_ANIMATION_TIME);
        }
        if (Engine::SceneObject* shadow = _lockedStateShadow.Get())
            (void)Engine::Tween::LocalMoveY(*shadow, LOCKED_SHADOW_DOWN_POSITION, HALF_ANIMATION_TIME);
    }
    MoveYIfPresent(_background, BG_DOWN_POSITION, ANIMATION_TIME, Engine::Ease::InOutSine);
    // A lowered thumbnail also loses its highlight, whatever ShowHighlighted set before.
    Show(_highlightObject, false);
}

// The puff is drawn by a 3D-object-in-UI renderer among the preview's children. It is kept
// switched off between purchases (one 3D stage per thumbnail would cost every frame), so it is
// switched on here and its new target raises the puff.
void AvatarSelectorSingle::SetupPuff() {
    Engine::Image* preview = _costumePreview.Get();
    // No picture shown (its page is not loaded): nothing to puff over.
    if (!preview || !preview->GetSceneObject().IsActiveInHierarchy()) return;
    // The true argument includes inactive children; the renderer is normally switched off, and the
    // search would miss it otherwise.
    Engine::ObjectRenderer3D* renderer = preview->GetSceneObject().GetComponentInChildren<Engine::ObjectRenderer3D>(true);
    if (!renderer) return;
    _puffRenderer = renderer;
    // A renderer that is already running with a target may not announce one again, so the puff
    // starts directly.
    if (renderer->Target() && renderer->IsActiveAndEnabled()) {
        TriggerPuff();
        return;
    }
    // Removing first keeps it to a single subscription when SetupPuff is called twice before the
    // target appears; otherwise the puff would be triggered twice.
    renderer->TargetInstantiated -= {this, &AvatarSelectorSingle::TriggerPuff};
    renderer->TargetInstantiated += {this, &AvatarSelectorSingle::TriggerPuff};
    // Switched on after subscribing, so a target made during activation is not missed.
    renderer->GetSceneObject().SetActive(true);
}

// EndPuff is scheduled even when there was no target or particle system to play, so the clean-up
// does not depend on the puff having started.
void AvatarSelectorSingle::TriggerPuff() {
    Engine::ObjectRenderer3D* renderer = _puffRenderer.Get();
    Engine::SceneObject* target = renderer ? renderer->Target() : nullptr;
    if (renderer && target) {
        // The particles move from frame to frame, so a single render would show a still picture.
        // EndPuff turns this off again.
        renderer->SetRenderConstantly(true);
        renderer->TargetInstantiated -= {this, &AvatarSelectorSingle::TriggerPuff};
        if (Engine::ParticleSystem* puff = _cloudParticles.Get()) {
            // Into the renderer's stage for the puff, at unit scale and on the layer its camera sees.
            Engine::Transform& transform = puff->GetTransform();
            // Remembered once. If a second puff starts while the first still plays, the parent is
            // the renderer's stage, and storing that would lose the way back under the thumbnail.
            if (!_puffHome.Get()) _puffHome = transform.Parent();
            // False keeps the local values instead of the world placement; scale and position are
            // then set explicitly for the stage.
            transform.SetParent(&target->GetTransform(), false);
            transform.SetLocalScale(glm::vec3(1.0f));
            transform.SetPosition(target->GetTransform().Position() + PUFF_OFFSET);
            puff->GetSceneObject().SetLayerRecursively(renderer->RenderLayer());
            if (const Vimble::KorvoTeamData* team = SelectedTeam()) puff->startColor = team->BackgroundColor.ToColor();
            puff->GetSceneObject().SetActive(true);
            // Clears particles left from an earlier puff and rewinds the clock, so each purchase
            // plays from the beginning.
            puff->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
            puff->SetTime(0.0f);
            puff->Play();
        }
    }
    (void)Engine::Invoke(*this, "EndPuff", [this] { EndPuff(); }, PUFF_SECONDS);
}

void AvatarSelectorSingle::EndPuff() {
    Engine::ObjectRenderer3D* renderer = _puffRenderer.Get();
    // With the renderer or its target gone there is no stage left to clear, and the call does
    // nothing.
    if (!renderer || !renderer->Target()) return;
    if (Engine::ParticleSystem* puff = _cloudParticles.Get()) {
        puff->Stop();
        puff->GetSceneObject().SetActive(false);
        // Back under the thumbnail, so a rebuilt stage does not take it along.
        if (Engine::Transform* home = _puffHome.Get()) puff->GetTransform().SetParent(home, false);
    }
    // Leaves the renderer inactive, so the next SetupPuff takes the route through
    // TargetInstantiated again.
    renderer->SetRenderConstantly(false);
    renderer->GetSceneObject().SetActive(false);
}

// Never finishes by itself; it is resumed once a frame until its object goes inactive. The icon is
// looked up each time, as it may be destroyed while the routine lives on.
Engine::Routine AvatarSelectorSingle::RotationRoutine() {
    for (;;) {
        if (Engine::RectTransform* icon = _loadingIcon.Get()) {
            // Scaled by the frame time to keep the speed independent of the frame rate: at 50
            // frames a second DeltaTime is 0.02, so each frame turns a fiftieth of the angle for
            // one second.
            const float degrees = SPINNER_DEGREES_PER_SECOND * Engine::Time::DeltaTime();
            icon->SetLocalRotation(icon->LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Zorvex::Project

/*
 * Carries a loot-box purchase from the confirm tap to the award. SetParts has to come before
 * OnViewCreate, which spawns the box and subscribes to the end of its opening. ConfirmClick sets
 * the box going, takes the coins and records the outfit, and ANIM_OnExplodeAnimComplete later
 * hands that outfit on and closes the view. The flags _confirmed, _openedLootBox and _finished
 * tell these steps how far the purchase has come, so that a repeated tap or event does nothing
 * more.
 */
#include "game/ui/coins/LootBoxOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/PredicateWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayers.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "game/shell/OutfitCatalogue.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/CurrencyConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"
#include "game/ui/coins/LootboxController.h"

#include <algorithm>
#include <string>

namespace Zorvex::Project::UI {

namespace {

// Null when there is no GameController, so callers test the result before using it.
OutfitCatalogue* Costumes() {
    const GameController* root = GameController::Instance();
    return root ? root->Outfits() : nullptr;
}

} // namespace

namespace {

using Vimble::AvatarOutfitData;

// The first highlight gets this order and each further one the next number up.
constexpr int FirstCalloutOrder = 3;
constexpr double CalloutSortingDelay = 0.5;
// Times both the fade and the call that finishes the overlay, so the two end together.
constexpr float ExplodeFadeSeconds = 0.3f;

void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    Engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

// The template is read once, in OnViewCreate. If it is set later no box appears, and ConfirmClick
// then finishes without an opening to watch.
void LootBoxOverlay::SetParts(const Parts& parts) {
    _purchasePrice = parts.purchasePrice;
    _lootboxRender = parts.lootboxRender;
    _rays = parts.rays;
    _lootboxPrice = parts.lootboxPrice;
    _closeButton = parts.closeButton;
    _ftuxLootboxHighlightObjects.assign(parts.ftuxLootboxHighlightObjects.begin(), parts.ftuxLootboxHighlightObjects.end());
    _lootboxTemplate = parts.lootboxTemplate;
}

void LootBoxOverlay::OnViewCreate() {
    GameController* root = GameController::Instance();
    _dataManager = root ? root->DataManager() : nullptr;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_LootboxConfirm));
    if (_lootboxTemplate) {
        // The box is not created under this view, so it does not go away with it: CloseOverlay or
        // OnViewDestroy has to destroy it.
        if (Engine::SceneObject* box = GetScene().Instantiate(_lootboxTemplate)) {
            _activeLootboxRender = box;
            _lootboxController = box->GetComponent<LootboxController>();
            // The end of the box's "Interact" animation leads straight to the finishing step; the
            // fade in ANIM_OnInteractAnimComplete is not on this path.
            if (LootboxController* controller = _lootboxController.Get())
                if (LootboxAnimationController* animation = controller->revealAnimController.Get())
                    animation->OnInteractAnimComplete += {this, &LootBoxOverlay::ANIM_OnExplodeAnimComplete};
        }
    }
}

void LootBoxOverlay::OnViewStart() {
    if (Engine::Text* price = _lootboxPrice.Get()) price->SetText(std::to_string(CurrencyConstants::LootBoxCost));
    UiSound::Play(AssetPaths::Audio::LootboxReveal);
}

void LootBoxOverlay::OnFocusChanged(bool hasFocus) { SetInputEnabled(hasFocus); }

// Closing is barred twice here: the flag makes CloseClick return early, and the button itself is
// hidden. The flag also makes ConfirmClick hide the highlights again.
void LootBoxOverlay::ShowLootBoxFTUX() {
    _inLootBoxFTUX = true;
    if (Engine::Button* close = _closeButton.Get()) close->GetSceneObject().SetActive(false);
    // A stack parents a view it has just made only at the end of the next frame. A canvas added
    // before that would be a root canvas, stretched over the whole screen for good.
    if (UnderCanvas())
        LiftHighlights();
    else
        Engine::StartRoutine(*this, LiftHighlightsOnceUnderCanvas(), "LiftHighlights");
}

// The search starts at the parent, so a canvas on the overlay's own object does not count. With no
// parent the answer is false.
bool LootBoxOverlay::UnderCanvas() const {
    const Engine::Transform* parent = GetTransform().Parent();
    return parent && parent->GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
}

Engine::Routine LootBoxOverlay::LiftHighlightsOnceUnderCanvas() {
    co_await Engine::WaitUntil([this] { return UnderCanvas(); });
    LiftHighlights();
}

void LootBoxOverlay::LiftHighlights() {
    // Only live objects use up a number: with a live, a null and a live entry, the two live ones
    // get 3 and 4.
    int order = FirstCalloutOrder;
    for (const Engine::Ref<Engine::SceneObject>& ref : _ftuxLootboxHighlightObjects) {
        Engine::SceneObject* object = ref.Get();
        if (!object) continue;
        if (!object->IsActiveSelf()) object->SetActive(true);
        Engine::Canvas* canvas = object->GetComponent<Engine::Canvas>();
        if (!canvas) canvas = object->AddComponent<Engine::Canvas>();
        canvas->SetSortingLayerName(std::string(Engine::SortingLayers::CalloutLayer));
        canvas->SetSortingOrder(order++);
        // The call below runs half a second later, when the canvas may be gone, so it holds a Ref
        // and tests it instead of keeping the raw pointer.
        Engine::Ref<Engine::Canvas> lifted = canvas;
        Engine::Invoke(*this, "LiftHighlight", [lifted] {
            if (Engine::Canvas* c = lifted.Get()) c->SetOverrideSorting(true);
        }, CalloutSortingDelay);
        // Only buttons have to take taps on their new canvas; the other highlights are just lifted
        // into view.
        if (object->GetComponent<Engine::Button>() && !object->GetComponent<Engine::GraphicRaycaster>())
            object->AddComponent<Engine::GraphicRaycaster>();
    }
}

// The box starts to move before the checks, but nothing is paid until both have passed. A failed
// check closes the overlay and reports the screen as cancelled.
void LootBoxOverlay::ConfirmClick() {
    // Input alone does not hold: a focus change during the opening turns it back on.
    if (!InputEnabled() || _confirmed) return;
    _confirmed = true;
    SetInputEnabled(false);
    UiSound::Play(AssetPaths::Audio::Lootbox_TappingToBuy);
    if (LootboxController* controller = _lootboxController.Get()) controller->Interact();

    // A missing data manager counts as a balance of 0. With a price above zero the first check
    // then returns, which is what keeps the later use of _dataManager from hitting null.
    const int32_t balance = _dataManager ? _dataManager->GetCurrencyAmount() : 0;
    // Drawn before any coins are taken, so a player who already owns every priced outfit is not
    // charged.
    const std::optional<AvatarOutfitData> outfit = GetRandomOutfitNotOwned();
    if (balance < CurrencyConstants::LootBoxCost) {
        Engine::Log::Error("[LootBoxOverlay]ConfirmClick- Not enough currency to purchase the loot box. Check before loading the overlay.");
        EndScreenEvent(true);
        CloseOverlay();
        return;
    }
    if (!outfit) {
        Engine::Log::Error("[LootBoxOverlay]ConfirmClick- No outfit awarded.");
        EndScreenEvent(true);
        CloseOverlay();
        return;
    }
    if (_inLootBoxFTUX)
        for (const Engine::Ref<Engine::SceneObject>& ref : _ftuxLootboxHighlightObjects)
            if (Engine::SceneObject* object = ref.Get()) object->SetActive(false);
    if (Engine::Button* close = _closeButton.Get()) close->GetSceneObject().SetActive(false);

    {
        // The price and the outfit reach storage together, at once, before the box opens.
        std::optional<Tandrel::PrefsManager::SaveBatch> together;
        // The batch lasts until the closing brace, so the coin change and the grant must both stay
        // inside this block. Without a prefs manager it remains empty and the changes are made
        // unbatched.
        if (GameController* root = GameController::Instance(); root && root->PrefsManager())
            together.emplace(*root->PrefsManager());
        _dataManager->SetCurrencyAmount(balance - CurrencyConstants::LootBoxCost);
        if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
            analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Avatar_Lootbox),
                                   AnalyticsObjectParameters{{"item", outfit->Title}, {"type", "classic"}});
        // ANIM_OnExplodeAnimComplete needs both the outfit and the flag; until they are set, an
        // end event from the box has no effect.
        _outfit = outfit;
        _openedLootBox = true;
        if (OutfitCatalogue* costumes = Costumes()) costumes->AddAvatarOutfitToOwned(outfit->ID);
    }
    if (Engine::SceneObject* price = _purchasePrice.Get()) price->SetActive(false);

    // Without a box there is nothing to watch open.
    if (!_lootboxController.Get()) ANIM_OnExplodeAnimComplete();
}

// After an opening, the outfit is marked as new and announced, and the screen event is left to
// OnViewDestroy, which reports it as not cancelled because _openedLootBox is set. Without an
// opening it ends here as cancelled.
void LootBoxOverlay::CloseClick() {
    if (_inLootBoxFTUX || !InputEnabled()) return;
    SetInputEnabled(false);
    if (_openedLootBox && _outfit) {
        if (OutfitCatalogue* costumes = Costumes()) costumes->AddOutfitToNew(_outfit->ID);
        OnOutfitUnlocked(*_outfit);
    } else {
        EndScreenEvent(true);
    }
    CloseOverlay();
}

// Can be called again: the box references are cleared the first time, and IsClosing stops a second
// pop.
void LootBoxOverlay::CloseOverlay() {
    if (Engine::SceneObject* box = _activeLootboxRender.Get()) {
        box->SetActive(false);
        GetScene().Destroy(*box);
    }
    _activeLootboxRender = nullptr;
    _lootboxController = nullptr;
    if (IsClosing()) return;
    Tandrel::IViewStack* stack = ParentStack();
    if (stack && stack->TopView() == this)
        stack->Pop(true);
    else
        Close(true);  // never pop a view above this one
}

void LootBoxOverlay::UpdateAlpha(float value) {
    SetAlpha(_lootboxRender.Get(), value);
    SetAlpha(_rays.Get(), value);
}

void LootBoxOverlay::ANIM_OnInteractAnimComplete() {
    if (LootboxController* controller = _lootboxController.Get()) {
        if (Engine::SceneObject* reveal = controller->revealBox.Get()) reveal->SetActive(false);
        if (Engine::SceneObject* explosion = controller->explosionBox.Get()) explosion->SetActive(true);
    }
    if (_lootboxRender.Get())
        Engine::Tween::Value(*this, 1.0f, 0.0f, ExplodeFadeSeconds, {this, &LootBoxOverlay::UpdateAlpha});
    Engine::Invoke(*this, "ANIM_OnExplodeAnimComplete", [this] { ANIM_OnExplodeAnimComplete(); }, ExplodeFadeSeconds);
}

void LootBoxOverlay::ANIM_OnExplodeAnimComplete() {
    // An end event from a box whose purchase failed stops here, since no outfit was granted.
    if (_finished || !_openedLootBox || !_outfit) return;
    // Set before the listeners run, so one that leads back here finds the work already done.
    _finished = true;
    OnEquipCostume(*_outfit);
    EndScreenEvent(false);
    CloseOverlay();
}

// Outfits with a cost of 0 or less are never won. For example, of three outfits costing 0, 200 and
// 300, with the 200 one owned, only the 300 one is left to draw.
std::optional<AvatarOutfitData> LootBoxOverlay::GetRandomOutfitNotOwned() const {
    const OutfitCatalogue* costumes = Costumes();
    if (!costumes) {
        Engine::Log::Error("[LootBoxOverlay]GetRandomOutfitNotOwned- No costume catalogue");
        return std::nullopt;
    }
    const std::vector<AvatarOutfitData> owned = costumes->GetAvatarOutfitsOwned();
    std::vector<AvatarOutfitData> candidates = costumes->GetAvatarOutfits();
    std::erase_if(candidates, [&](const AvatarOutfitData& outfit) {
        return outfit.Cost <= 0 || std::any_of(owned.begin(), owned.end(), [&](const AvatarOutfitData& o) { return o.ID == outfit.ID; });
    });
    // Must come before the draw, which would otherwise index an empty list.
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

// The first caller decides the "cancel" value; later calls, such as the one from OnViewDestroy
// after a normal finish, change nothing.
void LootBoxOverlay::EndScreenEvent(bool cancelled) {
    if (_screenEventEnded) return;
    _screenEventEnded = true;
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_LootboxConfirm),
                                      AnalyticsParameters{{"cancel", cancelled ? "true" : "false"}});
}

void LootBoxOverlay::OnViewDestroy() {
    // Taken away without closing (the stacks cleared): the screen event still ends, and a box
    // left behind goes too.
    EndScreenEvent(!_openedLootBox);
    // After CloseOverlay both references are null and the steps from here on do nothing.
    if (Engine::SceneObject* box = _activeLootboxRender.Get()) GetScene().Destroy(*box);
    if (LootboxController* controller = _lootboxController.Get())
        if (LootboxAnimationController* animation = controller->revealAnimController.Get())
            animation->OnInteractAnimComplete -= {this, &LootBoxOverlay::ANIM_OnExplodeAnimComplete};
}

} // namespace Zorvex::Project::UI

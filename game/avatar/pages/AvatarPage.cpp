/*
 * Gives every slot of a strip page its own picture, although one avatar and one renderer serve
 * them all in turn. Outfit i and thumbnail i belong to the same slot, so an index found in one
 * list is used directly in the other. Outfits are put into the slots first; LoadingEnumerator then
 * takes each through SetAvatar, a forced redraw and RenderInto, spread over frames, and sets up
 * the thumbnail. UnloadPage takes the pictures away again but leaves the outfits. Clicks on
 * thumbnails are passed on through the page's own events.
 */
#include "game/avatar/pages/AvatarPage.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWait.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/pages/ThumbnailAvatar.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zorvex::Project {

namespace {

// Null while there is no GameController. Callers then fall back to the Generic gender or to a
// currency of 0.
DataManager* Data() {
    GameController* root = GameController::Instance();
    return root ? root->DataManager() : nullptr;
}

UserDefines::Gender StoredGender() {
    const DataManager* data = Data();
    return data ? data->GetAvatarGender() : UserDefines::Gender::Generic;
}

int LayerOf(const Engine::ObjectRenderer3D* renderer) {
    return renderer ? renderer->RenderLayer() : AvatarPage::DEFAULT_THUMBNAIL_LAYER;
}

// Rounds to the nearest pixel instead of truncating, so a float size such as 127.9999 counts as
// 128 and still matches a texture of that width.
int PixelSize(float size) { return static_cast<int>(std::lround(size)); }

} // namespace

// The slot count is fixed here: a later SetAvatarsPerPage affects new pages, not this one.
AvatarPage::AvatarPage(Engine::Transform& pParent, const AvatarSelectorSingle& pTemplate) {
    const auto count = static_cast<size_t>(AvatarsPerPage());
    _outfits.resize(count);
    _avatarButtons.reserve(count);
    Engine::Scene& scene = pTemplate.GetScene();
    // A thumbnail built inside a screen's own template is no template of its own: the copies then
    // come from the registered thumbnail, which is what it was built from.
    const Engine::SceneObject& original = pTemplate.GetSceneObject();
    const Engine::TemplatePtr registered =
        original.TemplatePath().empty() ? Engine::Resources::LoadTemplate(AssetPaths::UI::AvatarPages::CostumeButton) : nullptr;
    for (size_t i = 0; i < count; ++i) {
        Engine::SceneObject* copy = registered ? scene.Instantiate(registered, &pParent) : scene.Instantiate(original, &pParent);
        auto* button = copy ? copy->GetComponent<AvatarSelectorSingle>() : nullptr;
        if (!button) {
            Engine::Log::Error("[AvatarPage] The thumbnail template could not be copied");
            // An empty entry still takes up the place, so that later thumbnails keep the index of
            // their outfit slot.
            _avatarButtons.emplace_back();
            continue;
        }
        copy->SetActive(true);
        copy->GetTransform().SetAsLastSibling();
        // The thumbnails now hold a pointer to this page, which is why the destructor has to
        // unsubscribe and the page cannot be copied.
        button->OnCostumeButtonCallback += {this, &AvatarPage::CostumeSelected};
        button->OnCostumePurchaseCallback += {this, &AvatarPage::CostumePurchased};
        _avatarButtons.emplace_back(button);
    }
}

// Detaches from the thumbnails that still exist. Their scene objects are not destroyed here and
// may outlive the page, so a click on one must no longer reach it.
AvatarPage::~AvatarPage() {
    for (const auto& ref : _avatarButtons)
        if (AvatarSelectorSingle* button = ref.Get()) {
            button->OnCostumeButtonCallback -= {this, &AvatarPage::CostumeSelected};
            button->OnCostumePurchaseCallback -= {this, &AvatarPage::CostumePurchased};
        }
}

// Null entries are kept, not skipped, so position i in the result is still slot i.
std::vector<AvatarSelectorSingle*> AvatarPage::AvatarButtons() const {
    std::vector<AvatarSelectorSingle*> buttons;
    buttons.reserve(_avatarButtons.size());
    for (const auto& ref : _avatarButtons) buttons.push_back(ref.Get());
    return buttons;
}

// With slots A, B and three empty ones, a new C lands in index 2 and the count goes from 2 to 3.
// With A to E all filled, the new outfit takes E's place, E is handed back and the count stays at
// 5.
bool AvatarPage::AddItemToPage(const Vimble::AvatarOutfitData& pOutfit, std::optional<Vimble::AvatarOutfitData>& pRemovedOutfit) {
    pRemovedOutfit.reset();
    for (auto& slot : _outfits)
        if (!slot) {
            slot = pOutfit;
            ++_avatarCount;
            return false;
        }
    pRemovedOutfit = _outfits.back();
    _outfits.back() = pOutfit;
    return true;
}

bool AvatarPage::AddItemToFrontOfPage(const Vimble::AvatarOutfitData& pOutfit,
                                      std::optional<Vimble::AvatarOutfitData>& pRemovedOutfit) {
    // The last slot has to be copied before the shift overwrites it. A B C D E with X in front
    // becomes X A B C D and hands back E; A B C and two empty slots becomes X A B C and one empty
    // slot, and the answer is false.
    pRemovedOutfit = _outfits.back();
    std::shift_right(_outfits.begin(), _outfits.end(), 1);
    _outfits.front() = pOutfit;
    return pRemovedOutfit.has_value();
}

bool AvatarPage::ContainsOutfits(const Vimble::AvatarOutfitData& pData, int& pIndex) const {
    for (size_t i = 0; i < _outfits.size(); ++i)
        if (_outfits[i] && *_outfits[i] == pData) {
            pIndex = static_cast<int>(i);
            return true;
        }
    pIndex = -1;
    return false;
}

// Null can also mean that a slot holds the outfit but its thumbnail is gone, so callers have to
// check even after ContainsOutfits said yes.
AvatarSelectorSingle* AvatarPage::GetSelector(const Vimble::AvatarOutfitData& pData) const {
    for (const auto& ref : _avatarButtons)
        if (AvatarSelectorSingle* button = ref.Get(); button && button->HasData() && button->Data() == pData) return button;
    // Thumbnails of a page not loaded yet have no outfit of their own: the slots know.
    for (size_t i = 0; i < _outfits.size(); ++i)
        if (_outfits[i] && *_outfits[i] == pData) return _avatarButtons[i].Get();
    return nullptr;
}

void AvatarPage::RaisePageLoaded() {
    OnPageLoaded.Raise(*this);
    // Handlers hear about one load each; whoever wants to know about the next one has to subscribe
    // again before it finishes.
    OnPageLoaded.Clear();
}

void AvatarPage::FrameThumbnailRenderer(Engine::ObjectRenderer3D& renderer) {
    renderer.cameraDistance = THUMBNAIL_CAMERA_DISTANCE;
    renderer.SetTargetOffset({0.0f, THUMBNAIL_TARGET_LIFT});
}

// Writes raw pixels and leaves Texture2D::Apply to the caller, as both RenderInto and
// SetAvatarPose do after a successful copy.
bool AvatarPage::CopyRenderedPicture(const Engine::Sprite& rendered, Engine::Texture2D& target) {
    const std::shared_ptr<Engine::Texture2D>& source = rendered.Texture();
    if (!source) return false;
    const Engine::Rect& rect = rendered.GetRect();
    const int x0 = PixelSize(rect.x);
    const int y0 = PixelSize(rect.y);
    const int width = PixelSize(rect.width);
    const int height = PixelSize(rect.height);
    if (width != target.Width() || height != target.Height()) return false;
    // The row copies below do no bounds checks, so the rectangle must lie wholly inside the
    // source. In a source 256 wide, x0 = 128 with width 128 just fits, and x0 = 129 is refused.
    if (x0 < 0 || y0 < 0 || x0 + width > source->Width() || y0 + height > source->Height()) return false;
    // Exactly the sprite's rectangle, row by row: nothing beside it and nothing past either texture.
    const std::span<const Engine::Color32> from = source->RawPixels();
    const std::span<Engine::Color32> to = target.RawPixels();
    for (int y = 0; y < height; ++y) {
        // Rows in the source are as long as the whole source, not the rectangle. With a source 100
        // wide, x0 = 10, y0 = 2 and y = 1, the row starts at 3 * 100 + 10 = 310, while in a target
        // 40 wide it goes to index 40.
        const auto row = from.begin() + static_cast<ptrdiff_t>(y0 + y) * source->Width() + x0;
        std::copy(row, row + width, to.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return true;
}

// Expects the redraw to have just happened, since it takes whatever the renderer drew last. If
// there is no render or the copy fails, the thumbnail keeps what it showed before.
void AvatarPage::RenderInto(AvatarSelectorSingle& button, Engine::ObjectRenderer3D& renderer) {
    const std::shared_ptr<Engine::Sprite>& rendered = renderer.LastRenderSprite();
    if (!rendered) return;
    const int width = PixelSize(rendered->GetRect().width);
    const int height = PixelSize(rendered->GetRect().height);
    auto texture = std::make_shared<Engine::Texture2D>(width, height, fmt::format("Thumbnail {}", button.GetSceneObject().Name()));
    if (!CopyRenderedPicture(*rendered, *texture)) return;
    texture->Apply();
    // The page keeps a share of the texture until UnloadPage. This has to come before the move
    // below, which empties the local pointer.
    _textures.push_back(texture);
    // The sprite covers the new texture whole: the rendered rectangle's offset belongs to the render.
    button.SetSprite(Engine::Sprite::CreateWhole(std::move(texture), {0.5f, 0.5f}));
}

// Members are used again after each wait, so the page must outlive the routine. A thumbnail takes
// two frames, a selected one three: a full page of five with one selected takes 3 + 4 * 2 = 11.
Engine::Routine AvatarPage::LoadingEnumerator(AvatarCustom* pAvatar, Engine::ObjectRenderer3D* p3DObject) {
    if (_loaded || _loading) {
        RaisePageLoaded();
        co_return;
    }
    _loading = true;
    // Held by reference across the frames: either may go while the page loads.
    const Engine::Ref<Engine::ObjectRenderer3D> renderer(p3DObject);
    const Engine::Ref<AvatarCustom> avatar(pAvatar);
    const UserDefines::Gender gender = StoredGender();
    const std::vector<int32_t> newOutfits = ThumbnailAvatar::NewOutfits();

    for (size_t i = 0; i < _outfits.size(); ++i) {
        AvatarSelectorSingle* button = _avatarButtons[i].Get();
        if (!button) continue;
        if (!_outfits[i]) {
            button->GetSceneObject().SetActive(false);
            continue;
        }
        // Copied, because the slot may be given another outfit during the waits below.
        const Vimble::AvatarOutfitData outfit = *_outfits[i];
        SetAvatar(avatar.Get(), outfit, gender, LayerOf(renderer.Get()));
        // The raised-arms pose gets a frame to take effect before the picture is drawn; the others
        // are drawn straight after dressing.
        if (button->selected) {
            ThumbnailAvatar::Pose(renderer.Get(), avatar.Get(), UserDefines::AvatarPose::ArmsUp);
            co_await Engine::NextFrame();
        }
        // Drawn and copied at once, so nothing that re-dresses the shared avatar meanwhile gets in.
        if (Engine::ObjectRenderer3D* r = renderer.Get()) {
            r->SetBackgroundColor(ThumbnailAvatar::BackgroundColor());
            r->ForceRedraw();
            if (AvatarSelectorSingle* b = _avatarButtons[i].Get()) RenderInto(*b, *r);
        }
        co_await Engine::NextFrame();

        // Looked up again, as the thumbnail may have been destroyed during the wait.
        button = _avatarButtons[i].Get();
        if (!button) continue;
        button->SetupButton(outfit, gender, ThumbnailAvatar::IsOwned(outfit));
        // Comes after SetupButton, which has just put the preview in its lowered place; the other
        // order would undo the raise.
        if (button->selected) button->CostumeSelectedVisuals();
        if (std::ranges::find(newOutfits, outfit.ID) != newOutfits.end()) button->SetNew();
        co_await Engine::NextFrame();
    }

    const DataManager* data = Data();
    // Runs once all thumbnails have their outfit, because the price colours compare against the
    // cost stored by SetupButton.
    UpdateBuyButtons(data ? data->GetCurrencyAmount() : 0);
    // Both flags are set before the event, so a handler asking Loaded() already gets true.
    _loaded = true;
    _loading = false;
    RaisePageLoaded();
}

// Pictures finished before the cancel are dropped too, and OnPageUnloaded is raised as for a
// normal unload.
void AvatarPage::CancelLoad() {
    _loaded = false;
    _loading = false;
    UnloadPage();
}

void AvatarPage::UnloadPage() {
    // The thumbnails let go of their pictures before the textures go.
    for (const auto& ref : _avatarButtons)
        if (AvatarSelectorSingle* button = ref.Get()) button->SetToUnloaded();
    _textures.clear();
    // The outfits stay in their slots, so with both flags cleared LoadingEnumerator can render the
    // page afresh.
    _loaded = false;
    _loading = false;
    OnPageUnloaded.Raise();
}

void AvatarPage::UpdateBuyButtons(int32_t pCurrency) {
    // Thumbnails of empty slots are passed over, as they have no price to compare.
    for (size_t i = 0; i < _avatarButtons.size(); ++i)
        if (AvatarSelectorSingle* button = _avatarButtons[i].Get(); button && _outfits[i]) button->UpdateBuyButton(pCurrency);
}

void AvatarPage::ShowHighlighted(bool pHighlight) {
    for (const auto& ref : _avatarButtons)
        if (AvatarSelectorSingle* button = ref.Get()) button->ShowHighlighted(pHighlight);
}

void AvatarPage::CostumeSelected(AvatarSelectorSingle& pSelector) {
    // Listeners learn which page was hit before they learn which costume.
    OnUnfocusedPageSelected.Raise(*this);
    OnCostumeSelected.Raise(pSelector);
}

void AvatarPage::CostumePurchased(AvatarSelectorSingle& pSelector) { OnCostumePurchased.Raise(pSelector); }

Engine::Routine AvatarPage::SetAvatarPose(UserDefines::AvatarPose pPose, AvatarSelectorSingle* pButton, AvatarCustom* pAvatar,
                                          Engine::ObjectRenderer3D* p3DObject) {
    // Needs a picture to replace: the thumbnail's current texture is drawn over, and none is
    // created here.
    if (!pButton || !pButton->GetTexture() || !pButton->HasData()) co_return;
    const Engine::Ref<AvatarSelectorSingle> buttonRef(pButton);
    const Engine::Ref<Engine::ObjectRenderer3D> renderer(p3DObject);
    const UserDefines::Gender gender = StoredGender();
    const Vimble::AvatarOutfitData outfit = pButton->Data();
    SetAvatar(pAvatar, outfit, gender, LayerOf(renderer.Get()));
    ThumbnailAvatar::Pose(renderer.Get(), pAvatar, pPose);
    // Lets the pose take effect before the redraw. Button and renderer are looked up again
    // afterwards, as either may be gone by then.
    co_await Engine::NextFrame();

    AvatarSelectorSingle* button = buttonRef.Get();
    Engine::ObjectRenderer3D* r = renderer.Get();
    if (!button || !r) co_return;
    // Its page may have been unloaded meanwhile: then there is no texture to draw into.
    std::shared_ptr<Engine::Texture2D> texture = button->GetTexture();
    if (!texture) co_return;
    r->ForceRedraw();
    const std::shared_ptr<Engine::Sprite>& rendered = r->LastRenderSprite();
    // If the render's size no longer matches the texture, the old picture stays, but the set-up
    // below still runs.
    if (rendered && CopyRenderedPicture(*rendered, *texture)) {
        texture->Apply();
        button->SetSprite(Engine::Sprite::CreateWhole(std::move(texture), {0.5f, 0.5f}));
    }
    button->SetupButton(outfit, gender, ThumbnailAvatar::IsOwned(outfit));
}

void AvatarPage::SetAvatar(AvatarCustom* pAvatar, const Vimble::AvatarOutfitData& pData, UserDefines::Gender gender, int pLayer) {
    ThumbnailAvatar::Dress(pAvatar, pData, gender, pLayer);
}

} // namespace Zorvex::Project

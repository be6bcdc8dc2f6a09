#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/AvatarOutfitData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class ObjectRenderer3D;
class Sprite;
class Texture2D;
class Transform;
}

namespace Zorvex::Project {

class AvatarCustom;
class AvatarSelectorSingle;

// One page of the my-room strip: AvatarsPerPage() thumbnails and the outfit of each slot. The
// page renders its thumbnails' pictures on demand, one outfit at a time through the screen's one
// shared 3D-object-in-UI renderer, and keeps each picture in a texture of its own until it is
// unloaded. Owned by the screen; the thumbnails are scene objects in the strip.
class AvatarPage {
public:
    // Thumbnails per page, the same for every page; the my-room screen's layout sets it. Never
    // below 1, whatever it is given.
    static int32_t AvatarsPerPage() { return s_avatarsPerPage; }
    static void SetAvatarsPerPage(int32_t count) { s_avatarsPerPage = count < 1 ? 1 : count; }
    static constexpr int32_t DEFAULT_AVATARS_PER_PAGE = 5;

    // Makes AvatarsPerPage() copies of the thumbnail template at the end of `pParent` (the strip),
    // so pages made one after the other lie side by side. A template object that was built in
    // code rather than instantiated is copied from "UI/Items/AvatarCostumeButton".
    AvatarPage(Engine::Transform& pParent, const AvatarSelectorSingle& pTemplate);
    ~AvatarPage();
    AvatarPage(const AvatarPage&) = delete;
    AvatarPage& operator=(const AvatarPage&) = delete;

    // One-shot: its subscribers are dropped once it is raised.
    Engine::Event<void(AvatarPage&)> OnPageLoaded;
    Engine::Event<void()> OnPageUnloaded;
    Engine::Event<void(AvatarPage&)> OnUnfocusedPageSelected;
    Engine::Event<void(AvatarSelectorSingle&)> OnCostumeSelected;
    Engine::Event<void(AvatarSelectorSingle&)> OnCostumePurchased;

    // Fills the first empty slot (false, nothing removed); on a full page replaces the last
    // slot's outfit, hands it back and answers true.
    bool AddItemToPage(const Vimble::AvatarOutfitData& pOutfit, std::optional<Vimble::AvatarOutfitData>& pRemovedOutfit);
    // Shifts every slot one place on and puts the outfit first; the outfit falling off the end
    // is handed back (true). The count is not changed.
    bool AddItemToFrontOfPage(const Vimble::AvatarOutfitData& pOutfit,
                              std::optional<Vimble::AvatarOutfitData>& pRemovedOutfit);
    // Whether a slot holds this outfit (same ID), with its slot index, else -1.
    bool ContainsOutfits(const Vimble::AvatarOutfitData& pData, int& pIndex) const;
    // The thumbnail set up with this outfit, else the thumbnail of the slot holding it, else none.
    AvatarSelectorSingle* GetSelector(const Vimble::AvatarOutfitData& pData) const;

    // The page's loading routine: renders each outfit's picture, about two frames an outfit.
    Engine::Routine LoadingEnumerator(AvatarCustom* pAvatar, Engine::ObjectRenderer3D* p3DObject);
    void CancelLoad();
    void UnloadPage();
    void UpdateBuyButtons(int32_t pCurrency);
    void ShowHighlighted(bool pHighlight);
    void CostumeSelected(AvatarSelectorSingle& pSelector);
    void CostumePurchased(AvatarSelectorSingle& pSelector);

    // Re-renders one thumbnail in a pose into its existing texture; nothing when its page is not loaded.
    static Engine::Routine SetAvatarPose(UserDefines::AvatarPose pPose, AvatarSelectorSingle* pButton, AvatarCustom* pAvatar,
                                         Engine::ObjectRenderer3D* p3DObject);
    // Dresses the shared thumbnail avatar in the outfit, the selected team and the stored colours,
    // on the render layer its renderer draws (the default: the renderer's default layer).
    static void SetAvatar(AvatarCustom* pAvatar, const Vimble::AvatarOutfitData& pData, UserDefines::Gender gender,
                          int pLayer = DEFAULT_THUMBNAIL_LAYER);
    static constexpr int DEFAULT_THUMBNAIL_LAYER = 5;
    // Frames the shared thumbnail renderer on a standing avatar: the whole figure, feet to hat,
    // filling most of the picture. For the screen that makes the renderer.
    static void FrameThumbnailRenderer(Engine::ObjectRenderer3D& renderer);
    static constexpr float THUMBNAIL_CAMERA_DISTANCE = 2.35f;
    static constexpr float THUMBNAIL_TARGET_LIFT = -0.9f;
    // Copies exactly the rendered sprite's rectangle into `target` (which must be that size) at
    // its origin. False when the sizes disagree or there is nothing rendered.
    static bool CopyRenderedPicture(const Engine::Sprite& rendered, Engine::Texture2D& target);

    int32_t NumberOfAvatars() const { return _avatarCount; }
    bool Loaded() const { return _loaded; }
    bool Loading() const { return _loading; }
    int32_t SlotCount() const { return static_cast<int32_t>(_outfits.size()); }
    const std::optional<Vimble::AvatarOutfitData>& Outfit(int32_t slot) const { return _outfits[static_cast<size_t>(slot)]; }
    // The page's thumbnails, slot order; none for one destroyed meanwhile.
    std::vector<AvatarSelectorSingle*> AvatarButtons() const;
    // Textures made for this page and not yet destroyed.
    const std::vector<std::shared_ptr<Engine::Texture2D>>& Textures() const { return _textures; }

private:
    void RaisePageLoaded();
    // Renders the avatar as it stands now and copies the picture into a new texture for `button`.
    void RenderInto(AvatarSelectorSingle& button, Engine::ObjectRenderer3D& renderer);

    static inline int32_t s_avatarsPerPage = DEFAULT_AVATARS_PER_PAGE;

    std::vector<Engine::Ref<AvatarSelectorSingle>> _avatarButtons;
    std::vector<std::optional<Vimble::AvatarOutfitData>> _outfits;
    std::vector<std::shared_ptr<Engine::Texture2D>> _textures;
    int32_t _avatarCount = 0;
    bool _loaded = false;
    bool _loading = false;
};

} // namespace Zorvex::Project

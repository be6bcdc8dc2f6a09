#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/ui/View.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class RotationGestureRecognizer;
class SceneObject;
class ScrollRect;
class Sprite;
class Text;
}

namespace Zorvex::Project {

class CheckForSaveOverlay;
class PhotoboothStickerItem;
class PhotoboothStickerItemButton;
struct PhotoboothStickerData;

// The sticker editor: stickers from a sliding menu (generic ones and the selected team's) are
// placed over the accepted picture and dragged with one finger, pinched with two and turned with
// the rotation gesture; at most MaxStickers. Accept captures the screen as a numbered creation in
// the data folder and hands it to the complete screen; home asks before leaving without saving.
class PhotoboothStickerScreen final : public Tandrel::View {
public:
    static constexpr std::string_view SCREENSHOT_NAME = "/PhotoboothFinal_";
    static constexpr std::string_view CreationFilePrefix = "PhotoboothFinal_";
    static constexpr int MaxStickers = 10;
    static constexpr float ZoomSpeed = 0.02f;
    static constexpr float MenuOpenY = 163.0f;
    // How long the editor waits for the capture to write the creation before giving up.
    static constexpr float CaptureTimeoutSeconds = 5.0f;
    // The sticker button's tint while no more stickers fit.
    static constexpr Engine::Color LimitButtonColor{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr std::string_view LimitColorOpen = "<color=#FF353DFF>";
    static constexpr std::string_view LimitColorClose = "</color>";
    // The one team whose sticker art is filed under another code than its abbreviation.
    static constexpr std::string_view TeamArtAbbreviation = "FEN";
    static constexpr std::string_view TeamArtFilingCode = "FNB";

    struct Parts {
        Engine::Button* homeButton = nullptr;
        Engine::Button* stickerButton = nullptr;
        Engine::Button* acceptButton = nullptr;
        Engine::Button* closeStickerButton = nullptr;
        Engine::Button* placeStickerButton = nullptr;
        Engine::Button* deleteStickerButton = nullptr;
        Engine::SceneObject* stickerMenuObject = nullptr;
        // Templates of a menu button (a PhotoboothStickerItemButton) and of a placed sticker.
        Engine::TemplatePtr stickerItemButtonTemplate;
        Engine::TemplatePtr stickerItemTemplate;
        Engine::ScrollRect* itemPageScrollRect = nullptr;
        Engine::RectTransform* itemPlacementRoot = nullptr;
        std::shared_ptr<Engine::Sprite> defaultBGSprite;
        Engine::SceneObject* editStickerButtonHolder = nullptr;
        Engine::SceneObject* maxStickerToolTip = nullptr;
        Engine::Text* stickerCountText = nullptr;
        Engine::CanvasGroup* stickerMenuCanvasGroup = nullptr;
        Engine::CanvasGroup* stickerCounterObject = nullptr;
        // Shown when a creation could not be saved.
        Engine::SceneObject* saveErrorObject = nullptr;
    };
    void SetParts(const Parts& parts);

    PhotoboothStickerScreen();
    ~PhotoboothStickerScreen() override;

    // The number a new creation takes in `folder`: one above the highest "PhotoboothFinal_<n>.png"
    // there and above `stored` (the last number handed out), so no creation is ever replaced.
    static int NextCreationNumber(const std::string& folder, int stored);
    // The count text for n placed stickers: "n / 10", the n in red at the limit.
    static std::string StickerCountText(int placed);

    // Button handlers.
    void OnHomeButtonClicked();
    void OnStickerButtonClicked();
    void OnCloseStickerButtonClicked();
    void OnAcceptButtonClicked();
    void OnStickerPlacedClicked();
    void OnDeleteStickerPlacedClicked();
    // A menu button was tapped / a placed sticker's move button was tapped.
    void OnItemSelected(const std::shared_ptr<PhotoboothStickerData>& data);
    void OnItemMovePressed(PhotoboothStickerItem& item);

    // State, for whoever drives the editor.
    bool StickerMenuOpen() const { return _stickerMenuOpen; }
    int Count() const { return _count; }
    PhotoboothStickerItem* CurrentItem() const;
    const std::vector<Engine::Ref<PhotoboothStickerItemButton>>& ItemButtons() const { return _itemButtons; }
    const std::vector<Engine::Ref<PhotoboothStickerItem>>& InstantiatedItems() const { return _instantiatedItems; }
    // Placed stickers any part of which lies on the picture.
    int StickersOnPicture() const;
    bool IsSaving() const { return _saving; }
    CheckForSaveOverlay* CheckForSave() const;

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnUpdate() override;

private:
    void BuildStickerMenu();
    void AddItemListeners();
    void UpdateStickerCountText();
    void ForceCloseStickerButton();
    void OnItemPlaced(PhotoboothStickerItem& item);
    void OnItemRemoved(PhotoboothStickerItem& item);
    void EnableStickerSetup(bool enabled);
    void ItemMoveEnabler(bool enabled);
    void UIEnabler(bool enabled);
    void AnalyticsTrackingEnd(std::string_view action, std::string_view param, std::string_view value);
    void EndAddSticker(bool atLimit, const std::string& stickerName, bool selected);
    void EndEditScreenEvent();
    void OnRotation(Engine::RotationGestureRecognizer& recognizer);
    void OnCaptureSaved(bool saved);
    Engine::Routine ProcessScreenshot(int number);

    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _stickerButton;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _closeStickerButton;
    Engine::Ref<Engine::Button> _placeStickerButton;
    Engine::Ref<Engine::Button> _deleteStickerButton;
    Engine::Ref<Engine::SceneObject> _stickerMenuObject;
    Engine::TemplatePtr _stickerItemButtonTemplate;
    Engine::TemplatePtr _stickerItemTemplate;
    Engine::Ref<Engine::ScrollRect> _itemPageScrollRect;
    Engine::Ref<Engine::RectTransform> _itemPlacementRoot;
    std::shared_ptr<Engine::Sprite> _defaultBGSprite;
    Engine::Ref<Engine::SceneObject> _editStickerButtonHolder;
    Engine::Ref<Engine::SceneObject> _maxStickerToolTip;
    Engine::Ref<Engine::Text> _stickerCountText;
    Engine::Ref<Engine::CanvasGroup> _stickerMenuCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _stickerCounterObject;
    Engine::Ref<Engine::SceneObject> _saveErrorObject;

    bool _stickerMenuOpen = false;
    float _stickerMenuDefaultY = 0.0f;
    int _count = 0;
    std::vector<Engine::Ref<PhotoboothStickerItemButton>> _itemButtons;
    std::vector<Engine::Ref<PhotoboothStickerItem>> _instantiatedItems;
    Engine::Ref<CheckForSaveOverlay> _checkForSaveOverlay;
    Engine::Ref<PhotoboothStickerItem> _currentItem;
    bool _firstEventFired = false;
    // Timed events this editor started and has not ended yet.
    bool _addStickerRunning = false;
    bool _editStickerRunning = false;
    bool _saving = false;
    // The capture's answer: unset while it has not come.
    int _captureResult = -1;
    Engine::RotationGestureRecognizer* _rotation = nullptr;
    Engine::RoutineHandle _processRoutine;
};

} // namespace Zorvex::Project

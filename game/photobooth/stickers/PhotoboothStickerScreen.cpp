/*
 * Runs the sticker editor from building the menu to saving the finished picture. A pick in the
 * menu places a sticker and makes it the current item, which the player drags, pinches and turns
 * until it is placed or deleted; only one sticker is edited at a time. Accepting hides the
 * controls, requests a capture and starts a routine that waits for the answer, then either opens
 * the complete screen or brings the controls back. The saving flag blocks most input handlers
 * meanwhile, and further flags pair each timed analytics event's start with one end.
 */
#include "game/photobooth/stickers/PhotoboothStickerScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/image/Sprite.h"
#include "engine/input/GestureRecognizers.h"
#include "engine/input/Input.h"
#include "engine/input/RotationGestureRecognizer.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/database/DataManager.h"
#include "game/photobooth/complete/PhotoboothCompleteScreen.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/photobooth/stickers/CheckForSaveOverlay.h"
#include "game/photobooth/stickers/PhotoboothStickerData.h"
#include "game/photobooth/stickers/PhotoboothStickerItem.h"
#include "game/photobooth/stickers/PhotoboothStickerItemButton.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClassTag = "[PhotoboothStickerScreen]";

Tandrel::IViewStack* StackNamed(std::string_view name) {
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    return views ? (*views)[name] : nullptr;
}

// Gives null, after a warning, when the stack or the template is missing. Callers therefore test
// the result before they use the view.
template <class TView = Tandrel::View>
TView* PushOn(std::string_view stack, std::string_view path) {
    const GameController* root = GameController::Instance();
    Tandrel::IViewStack* target = StackNamed(stack);
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    if (!target || !source) {
        Engine::Log::Warning(fmt::format("{} cannot show {} on {}", ClassTag, path, stack));
        return nullptr;
    }
    return target->Push<TView>(source);
}

AnalyticsManager* Analytics() { return AnalyticsManager::getInstance(); }

Tandrel::PrefsManager* Prefs() {
    const GameController* root = GameController::Instance();
    return root ? root->PrefsManager() : nullptr;
}

// Switches the button's whole object on or off, not just its response to clicks. A button that is
// missing is passed over.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.Get()) b->GetSceneObject().SetActive(shown);
}

// Looks at the object's own switch only, and a missing button counts as not shown.
bool IsShown(const Engine::Ref<Engine::Button>& button) {
    const Engine::Button* b = button.Get();
    return b && b->GetSceneObject().IsActiveSelf();
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

PhotoboothStickerScreen::PhotoboothStickerScreen() = default;

PhotoboothStickerScreen::~PhotoboothStickerScreen() = default;

void PhotoboothStickerScreen::SetParts(const Parts& parts) {
    _homeButton = parts.homeButton;
    _stickerButton = parts.stickerButton;
    _acceptButton = parts.acceptButton;
    _closeStickerButton = parts.closeStickerButton;
    _placeStickerButton = parts.placeStickerButton;
    _deleteStickerButton = parts.deleteStickerButton;
    _stickerMenuObject = parts.stickerMenuObject;
    _stickerItemButtonTemplate = parts.stickerItemButtonTemplate;
    _stickerItemTemplate = parts.stickerItemTemplate;
    _itemPageScrollRect = parts.itemPageScrollRect;
    _itemPlacementRoot = parts.itemPlacementRoot;
    _defaultBGSprite = parts.defaultBGSprite;
    _editStickerButtonHolder = parts.editStickerButtonHolder;
    _maxStickerToolTip = parts.maxStickerToolTip;
    _stickerCountText = parts.stickerCountText;
    _stickerMenuCanvasGroup = parts.stickerMenuCanvasGroup;
    _stickerCounterObject = parts.stickerCounterObject;
    _saveErrorObject = parts.saveErrorObject;
}

// ---- numbering and texts ----

int PhotoboothStickerScreen::NextCreationNumber(const std::string& folder, int stored) {
    // The result is one above the largest number found, whether stored or in a file name. With 7
    // stored and files numbered 3 and 12 it is 13; with nothing stored and no files it is 1. A
    // negative stored value counts as 0. If the folder cannot be read the loop ends without
    // throwing, and the numbers seen so far decide.
    int highest = std::max(stored, 0);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The 4 is the length of ".png". Demanding a longer name than prefix and ending together
        // leaves at least one character between them to parse.
        if (name.size() <= CreationFilePrefix.size() + 4 || !name.starts_with(CreationFilePrefix) || !name.ends_with(".png"))
            continue;
        const char* first = name.data() + CreationFilePrefix.size();
        const char* last = name.data() + name.size() - 4;
        int number = 0;
        const auto [end_, parsed] = std::from_chars(first, last, number);
        // The parse must use up everything between prefix and ending, so a name with "12b" there
        // is ignored, as is a number too large for an int.
        if (parsed == std::errc() && end_ == last) highest = std::max(highest, number);
    }
    return highest + 1;
}

std::string PhotoboothStickerScreen::StickerCountText(int placed) {
    // Below the limit the text is plain, as in "3 / " followed by the maximum. From the limit on,
    // the placed count alone is wrapped in the colour marks.
    if (placed < MaxStickers) return fmt::format("{} / {}", placed, MaxStickers);
    return fmt::format("{}{}{} / {}", LimitColorOpen, placed, LimitColorClose, MaxStickers);
}

// ---- lifecycle ----

void PhotoboothStickerScreen::OnViewCreate() {
    if (Engine::Button* b = _homeButton.Get()) b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnHomeButtonClicked});
    if (Engine::Button* b = _stickerButton.Get())
        b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnStickerButtonClicked});
    if (Engine::Button* b = _acceptButton.Get())
        b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnAcceptButtonClicked});
    if (Engine::Button* b = _closeStickerButton.Get())
        b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnCloseStickerButtonClicked});
    // Taken before any slide moves the menu, since closing slides it back to this height.
    if (Engine::SceneObject* menu = _stickerMenuObject.Get()) _stickerMenuDefaultY = menu->GetTransform().LocalPosition().y;
    if (Engine::Button* b = _placeStickerButton.Get())
        b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnStickerPlacedClicked});
    if (Engine::Button* b = _deleteStickerButton.Get())
        b->OnClick().AddListener({this, &PhotoboothStickerScreen::OnDeleteStickerPlacedClicked});
    UpdateStickerCountText();
    // Starts the edit screen's timed event, which EndEditScreenEvent ends after a successful save
    // or when the view is destroyed.
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackTimedEvent(std::string(Actions::Photobooth_Screen_Edit));
}

void PhotoboothStickerScreen::OnViewStart() { BuildStickerMenu(); }

void PhotoboothStickerScreen::OnViewDestroy() {
    if (Engine::Button* b = _homeButton.Get()) b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnHomeButtonClicked});
    if (Engine::Button* b = _stickerButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnStickerButtonClicked});
    if (Engine::Button* b = _acceptButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnAcceptButtonClicked});
    if (Engine::Button* b = _closeStickerButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnCloseStickerButtonClicked});
    if (Engine::Button* b = _placeStickerButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnStickerPlacedClicked});
    if (Engine::Button* b = _deleteStickerButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothStickerScreen::OnDeleteStickerPlacedClicked});
    // The recognizer calls back into this screen, so it must go when the screen does. The pointer
    // does not own it and is cleared at the same time.
    if (_rotation) {
        Engine::GestureRecognizers::Of(GetScene()).RemoveAll();
        _rotation = nullptr;
    }
    // Left without saving: the edit screen's time still ends, once.
    EndEditScreenEvent();
}

void PhotoboothStickerScreen::BuildStickerMenu() {
    std::vector<std::shared_ptr<Engine::Sprite>> generic;
    // A sprite that fails to load is left out, so the menu gets no blank entry for it.
    for (const std::string_view path : AssetPaths::PhotoboothItems::GenericItems)
        if (auto sprite = Engine::Resources::Load<Engine::Sprite>(path)) generic.push_back(std::move(sprite));

    std::vector<std::shared_ptr<Engine::Sprite>> team;
    const GameController* root = GameController::Instance();
    DataManager* data = root ? root->DataManager() : nullptr;
    const DataManager::TeamData* selected = data ? data->GetSelectedTeam() : nullptr;
    if (selected) {
        // Upper case is used both to fill in the asset paths and to compare with
        // TeamArtAbbreviation, so a team stored as "abc" is looked up as "ABC".
        const std::string abbreviation = Upper(selected->Abbreviation);
        for (const std::string_view pattern : AssetPaths::PhotoboothItems::TeamItems) {
            // The pattern comes from a table and is not a compile-time constant here, so fmt needs
            // it wrapped in runtime.
            auto sprite = Engine::Resources::Load<Engine::Sprite>(fmt::format(fmt::runtime(pattern), abbreviation));
            // One team's art is filed under another code than its abbreviation.
            if (!sprite && abbreviation == TeamArtAbbreviation)
                sprite = Engine::Resources::Load<Engine::Sprite>(fmt::format(fmt::runtime(pattern), TeamArtFilingCode));
            if (sprite) team.push_back(std::move(sprite));
        }
    } else {
        Engine::Log::Info(fmt::format("{}BuildStickerMenu- No team is selected; generic stickers only.", ClassTag));
    }

    const Engine::ScrollRect* list = _itemPageScrollRect.Get();
    Engine::RectTransform* content = list ? list->Content() : nullptr;
    if (!content || !_stickerItemButtonTemplate) {
        Engine::Log::Warning(fmt::format("{}BuildStickerMenu- No menu list or button template; the menu stays empty.", ClassTag));
        return;
    }
    auto add = [&](std::shared_ptr<Engine::Sprite> sprite) {
        Engine::SceneObject* copy = GetScene().Instantiate(_stickerItemButtonTemplate, content);
        auto* button = copy ? copy->GetComponent<PhotoboothStickerItemButton>() : nullptr;
        if (!button) return;
        button->Init(std::move(sprite));
        _itemButtons.emplace_back(button);
    };
    // Generic stickers are added before the team's own, which sets their order in the list.
    for (auto& sprite : generic) add(std::move(sprite));
    for (auto& sprite : team) add(std::move(sprite));
    AddItemListeners();
}

void PhotoboothStickerScreen::AddItemListeners() {
    for (const Engine::Ref<PhotoboothStickerItemButton>& ref : _itemButtons) {
        PhotoboothStickerItemButton* button = ref.Get();
        if (!button) continue;
        // Removing the listener before adding it keeps one subscription however often this runs.
        // With two, a single tap would place two stickers.
        button->OnSelected.RemoveAll({this, &PhotoboothStickerScreen::OnItemSelected});
        button->OnSelected += {this, &PhotoboothStickerScreen::OnItemSelected};
    }
}

void PhotoboothStickerScreen::UpdateStickerCountText() {
    const int placed = static_cast<int>(_instantiatedItems.size());
    if (Engine::Text* text = _stickerCountText.Get()) text->SetText(StickerCountText(placed));
    // The fading to 0.6 is only a sign that the limit is reached. The refusal itself happens in
    // OnItemSelected.
    if (Engine::CanvasGroup* group = _stickerMenuCanvasGroup.Get()) group->SetAlpha(placed < MaxStickers ? 1.0f : 0.6f);
}

// ---- the menu ----

void PhotoboothStickerScreen::OnStickerButtonClicked() {
    if (_saving) return;
    SetShown(_acceptButton, false);
    SetShown(_homeButton, false);
    if (_stickerMenuOpen) return;
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->TrackTimedEvent(std::string(Actions::Photobooth_Event_AddSticker));
        // Set only when the event was really started, so EndAddSticker does not end one that never
        // began.
        _addStickerRunning = true;
    }
    Engine::SceneObject* menu = _stickerMenuObject.Get();
    // Set before the slide begins, so another tap during the slide starts neither a second slide
    // nor a second timed event.
    _stickerMenuOpen = true;
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    if (menu) {
        menu->SetActive(true);
        // OutBack runs a little past the target and settles back. The close button replaces the
        // sticker button only when the slide has finished.
        tweens.LocalMoveAxis(*menu, Engine::Tweens::Axis::Y, MenuOpenY, 0.3f)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([this] {
                SetShown(_stickerButton, false);
                SetShown(_closeStickerButton, true);
                SetShown(_homeButton, false);
            });
    }
    if (Engine::CanvasGroup* counter = _stickerCounterObject.Get()) {
        counter->SetAlpha(0.0f);
        // The delay of 0.2 and the fade of 0.1 add up to 0.3 seconds, so the counter is fully
        // visible just as the menu arrives.
        tweens.Alpha(*counter, 1.0f, 0.1f).SetDelay(0.2f);
    }
}

void PhotoboothStickerScreen::OnCloseStickerButtonClicked() {
    if (!_stickerMenuOpen) return;
    // Closing by the button means nothing was picked, so the event ends with "null" as the
    // sticker's name and "selected" False.
    EndAddSticker(false, "null", false);
    ForceCloseStickerButton();
}

// Closes the menu without touching analytics, as OnItemSelected also uses it and reports its own
// outcome. The menu counts as open until the slide is over.
void PhotoboothStickerScreen::ForceCloseStickerButton() {
    if (!_stickerMenuOpen) return;
    Engine::Tweens& tweens = GetScene().Service<Engine::Tweens>();
    if (Engine::CanvasGroup* counter = _stickerCounterObject.Get()) {
        counter->SetAlpha(1.0f);
        tweens.Alpha(*counter, 0.0f, 0.1f);
    }
    auto closed = [this] {
        _stickerMenuOpen = false;
        if (Engine::SceneObject* m = _stickerMenuObject.Get()) m->SetActive(false);
        SetShown(_closeStickerButton, false);
        // A save may have begun during the slide. The controls must then stay hidden, or they
        // would appear in the captured picture.
        if (_saving) return;
        SetShown(_homeButton, true);
        SetShown(_acceptButton, true);
        const Engine::SceneObject* editing = _editStickerButtonHolder.Get();
        // While a sticker is being edited, the place and delete buttons stand where the sticker
        // button was, so it stays hidden until EnableStickerSetup(false) shows it.
        if (!editing || !editing->IsActiveSelf()) SetShown(_stickerButton, true);
    };
    Engine::SceneObject* menu = _stickerMenuObject.Get();
    if (!menu) {
        // With no menu to slide, the closing work is done at once instead of at the end of a
        // tween.
        closed();
        return;
    }
    tweens.LocalMoveAxis(*menu, Engine::Tweens::Axis::Y, _stickerMenuDefaultY, 0.35f)
        .SetEase(Engine::Ease::InBack)
        .OnComplete(closed);
}

void PhotoboothStickerScreen::OnItemSelected(const std::shared_ptr<PhotoboothStickerData>& data) {
    if (!data || _saving) return;
    // Measured before the new sticker is added, so the pick that fills the last free place still
    // reports "max" as False. Only a refused pick reports True.
    const bool atLimit = static_cast<int>(_instantiatedItems.size()) >= MaxStickers;
    if (!atLimit) {
        Engine::RectTransform* root = _itemPlacementRoot.Get();
        Engine::SceneObject* copy = root && _stickerItemTemplate ? GetScene().Instantiate(_stickerItemTemplate, root) : nullptr;
        auto* item = copy ? copy->GetComponent<PhotoboothStickerItem>() : nullptr;
        if (item) {
            copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            item->Init(data);
            // Comes before EnableStickerSetup: without a menu object the closing work runs right
            // here and shows the sticker button, which the setup then hides again.
            ForceCloseStickerButton();
            _instantiatedItems.emplace_back(item);
            item->OnItemMovePressed += {this, &PhotoboothStickerScreen::OnItemMovePressed};
            // Must be set before the next two calls. EnableStickerSetup registers the rotation
            // gesture only when there is a current item, and ItemMoveEnabler spares the current
            // item when it turns touches off.
            _currentItem = item;
            EnableStickerSetup(true);
            ItemMoveEnabler(false);
        } else {
            Engine::Log::Warning(fmt::format("{}OnItemSelected- No sticker template; nothing placed.", ClassTag));
        }
    } else if (Engine::SceneObject* hint = _maxStickerToolTip.Get()) {
        // The pick is refused: the hint says why.
        hint->GetTransform().SetLocalScale(glm::vec3(1.0f));
        hint->SetActive(true);
    }
    // Counted again after the insertion, so the button takes the limit colour as soon as the last
    // place is filled.
    if (static_cast<int>(_instantiatedItems.size()) >= MaxStickers)
        if (Engine::Button* b = _stickerButton.Get())
            if (auto* image = b->GetSceneObject().GetComponent<Engine::Image>()) image->SetColor(LimitButtonColor);
    EndAddSticker(atLimit, data->Name, true);
    UpdateStickerCountText();
}

// ---- editing a sticker ----

void PhotoboothStickerScreen::EnableStickerSetup(bool enabled) {
    if (Engine::SceneObject* holder = _editStickerButtonHolder.Get()) holder->SetActive(enabled);
    // The place and delete buttons take the sticker button's place.
    SetShown(_stickerButton, !enabled);
    Engine::GestureRecognizers& gestures = Engine::GestureRecognizers::Of(GetScene());
    if (enabled && _currentItem) {
        // Registered at most once, so going from one edit into another does not turn the sticker
        // twice per gesture.
        if (!_rotation) {
            _rotation = &gestures.Register(std::make_unique<Engine::RotationGestureRecognizer>());
            _rotation->Recognized() += {this, &PhotoboothStickerScreen::OnRotation};
        }
        return;
    }
    if (_rotation) {
        // Clears all recognizers of this scene, not just the rotation one, so a recognizer added
        // elsewhere in the scene would be dropped too. The pointer is cleared because nothing may
        // be reached through it afterwards.
        gestures.RemoveAll();
        _rotation = nullptr;
    }
}

void PhotoboothStickerScreen::OnRotation(Engine::RotationGestureRecognizer& recognizer) {
    if (PhotoboothStickerItem* item = _currentItem.Get())
        item->GetTransform().Rotate(glm::vec3(0.0f, 0.0f, -1.0f), recognizer.DeltaRotation());
}

// Called with false when an edit starts and with true when it ends. The current item loses its
// move button but keeps receiving touches, which its drag needs, while the others let touches
// through to it. The current item must therefore be set before calling this with false.
void PhotoboothStickerScreen::ItemMoveEnabler(bool enabled) {
    PhotoboothStickerItem* current = _currentItem.Get();
    for (const Engine::Ref<PhotoboothStickerItem>& ref : _instantiatedItems) {
        PhotoboothStickerItem* item = ref.Get();
        if (!item) continue;
        item->TouchableEnabler(enabled);
        if (item != current) item->RaycastEnabler(enabled);
    }
}

void PhotoboothStickerScreen::OnUpdate() {
    PhotoboothStickerItem* item = _currentItem.Get();
    if (!item || _saving) return;
    const Engine::Input& input = Engine::Input::Of(GetScene());
    Engine::Transform& transform = item->GetTransform();
    // Two fingers scale and then return, so a pinch never also drags the sticker. It works without
    // a drag having begun on the sticker.
    if (input.TouchCount() == 2) {
        const Engine::Touch& first = input.GetTouch(0);
        const Engine::Touch& second = input.GetTouch(1);
        // Only a finger that moves has moved: one just put down brings no movement of its own.
        const glm::vec2 firstDelta = first.phase == Engine::TouchPhase::Moved ? first.deltaPosition : glm::vec2(0.0f);
        const glm::vec2 secondDelta = second.phase == Engine::TouchPhase::Moved ? second.deltaPosition : glm::vec2(0.0f);
        // Taking each finger's movement away from its position gives the distance of the update
        // before.
        const float previous = glm::length((first.position - firstDelta) - (second.position - secondDelta));
        const float current = glm::length(first.position - second.position);
        // Fingers going from 100 to 120 apart give (100 - 120) * ZoomSpeed. Subtracting that
        // negative change below makes the sticker larger, for a positive ZoomSpeed.
        const float change = (previous - current) * ZoomSpeed;
        glm::vec3 scale = transform.LocalScale();
        // The limits are absolute local scales worked out in the sticker's Init. Both axes get the
        // same change and limits, so a sticker that starts even stays even.
        scale.x = std::clamp(scale.x - change, item->MinimumScaleFactor(), item->MaximumScaleFactor());
        scale.y = std::clamp(scale.y - change, item->MinimumScaleFactor(), item->MaximumScaleFactor());
        transform.SetLocalScale(scale);
        return;
    }
    if (!item->IsDragging()) return;
    if (input.TouchCount() == 1) {
        const Engine::Touch& touch = input.GetTouch(0);
        // The offset was measured when the drag began. With an offset of (20, 10), a finger at
        // (350, 220) puts the sticker at (330, 210), held at the same spot.
        if (touch.phase == Engine::TouchPhase::Moved)
            transform.SetPosition(glm::vec3(touch.position - item->TouchOffset(), 0.0f));
    } else if (input.TouchCount() == 0 && input.GetMouseButton(0)) {
        // A mouse in the window drags as one finger does.
        transform.SetPosition(glm::vec3(input.MousePosition() - item->TouchOffset(), 0.0f));
    }
}

void PhotoboothStickerScreen::OnItemMovePressed(PhotoboothStickerItem& item) {
    // One sticker is edited at a time: the tap is ignored while another is current or still marked
    // as moving.
    if (_currentItem || _saving) return;
    for (const Engine::Ref<PhotoboothStickerItem>& ref : _instantiatedItems)
        if (const PhotoboothStickerItem* other = ref.Get(); other && other->MovingItem()) return;
    _currentItem = &item;
    // Runs after the current item is set, so the tapped sticker keeps receiving touches while the
    // others stop.
    ItemMoveEnabler(false);
    item.AllowMovement(true);
    EnableStickerSetup(true);
    if (AnalyticsManager* analytics = Analytics()) {
        analytics->TrackTimedEvent(std::string(Actions::Photobooth_Event_EditSticker));
        _editStickerRunning = true;
    }
}

void PhotoboothStickerScreen::OnStickerPlacedClicked() {
    if (PhotoboothStickerItem* item = _currentItem.Get()) {
        // Puts the sticker down first, which hides its frame and ends its moving state, before
        // OnItemPlaced ends the editor's side of the edit.
        item->AllowMovement(false);
        OnItemPlaced(*item);
    }
}

void PhotoboothStickerScreen::OnItemPlaced(PhotoboothStickerItem&) {
    if (!IsShown(_acceptButton)) SetShown(_acceptButton, true);
    // Does nothing for a sticker fresh from the menu, because the edit event starts only when a
    // placed sticker is picked up again.
    AnalyticsTrackingEnd(Actions::Photobooth_Event_EditSticker, "deleted", "False");
    EnableStickerSetup(false);
    ItemMoveEnabler(true);
    _currentItem.Reset();
    UpdateStickerCountText();
}

void PhotoboothStickerScreen::OnDeleteStickerPlacedClicked() {
    if (PhotoboothStickerItem* item = _currentItem.Get()) OnItemRemoved(*item);
}

void PhotoboothStickerScreen::OnItemRemoved(PhotoboothStickerItem& item) {
    const Engine::Ref<PhotoboothStickerItem> removed(&item);
    // Taken out of the list and unsubscribed before its object is destroyed, so the count is right
    // and later loops do not meet it.
    _instantiatedItems.erase(std::remove(_instantiatedItems.begin(), _instantiatedItems.end(), removed),
                             _instantiatedItems.end());
    item.OnItemMovePressed -= {this, &PhotoboothStickerScreen::OnItemMovePressed};
    GetScene().Destroy(&item.GetSceneObject());
    EnableStickerSetup(false);
    _currentItem.Reset();
    // With the sticker gone from the list and no current item, every remaining sticker gets both
    // its move button and its touches back.
    ItemMoveEnabler(true);
    AnalyticsTrackingEnd(Actions::Photobooth_Event_EditSticker, "deleted", "True");
    // Deleting from a full picture frees a place, so the button's colour returns to white and the
    // hint is hidden. OnItemSelected sets the hint's scale back to 1 before showing it again.
    if (static_cast<int>(_instantiatedItems.size()) < MaxStickers) {
        if (Engine::Button* b = _stickerButton.Get())
            if (auto* image = b->GetSceneObject().GetComponent<Engine::Image>()) image->SetColor(Engine::Color::White());
        if (Engine::SceneObject* hint = _maxStickerToolTip.Get()) {
            hint->SetActive(false);
            hint->GetTransform().SetLocalScale(glm::vec3(0.0f));
        }
    }
    UpdateStickerCountText();
}

void PhotoboothStickerScreen::AnalyticsTrackingEnd(std::string_view action, std::string_view param, std::string_view value) {
    // Only the sticker edit this editor started is ended, and only once.
    if (action != Actions::Photobooth_Event_EditSticker || !_editStickerRunning) return;
    _editStickerRunning = false;
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackEndTimedEvent(std::string(action), AnalyticsParameters{{std::string(param), std::string(value)}});
}

void PhotoboothStickerScreen::EndAddSticker(bool atLimit, const std::string& stickerName, bool selected) {
    // Ended once per opening of the menu.
    if (!_addStickerRunning) return;
    _addStickerRunning = false;
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Event_AddSticker),
                                      AnalyticsParameters{{"max", atLimit ? "True" : "False"},
                                                          {"sticker_name", stickerName},
                                                          {"selected", selected ? "True" : "False"}});
}

void PhotoboothStickerScreen::EndEditScreenEvent() {
    // Both a successful save and the view's destruction come here. The flag lets only the first
    // one end the event.
    if (_firstEventFired) return;
    _firstEventFired = true;
    if (AnalyticsManager* analytics = Analytics()) analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Screen_Edit));
}

// ---- leaving ----

void PhotoboothStickerScreen::OnHomeButtonClicked() {
    if (_saving) return;
    // An overlay still waiting for its answer blocks a second one. Once it is answered or closing,
    // the home button may open a new one.
    if (CheckForSaveOverlay* open = _checkForSaveOverlay.Get(); open && !open->Answered() && !open->IsClosing()) return;
    _checkForSaveOverlay = PushOn<CheckForSaveOverlay>(UIConstants::Overlays, AssetPaths::UI::CheckSavePhotoOverlay);
}

CheckForSaveOverlay* PhotoboothStickerScreen::CheckForSave() const { return _checkForSaveOverlay.Get(); }

PhotoboothStickerItem* PhotoboothStickerScreen::CurrentItem() const { return _currentItem.Get(); }

int PhotoboothStickerScreen::StickersOnPicture() const {
    const Engine::RectTransform* picture = _itemPlacementRoot.Get();
    int count = 0;
    for (const Engine::Ref<PhotoboothStickerItem>& ref : _instantiatedItems)
        if (const PhotoboothStickerItem* item = ref.Get(); item && (!picture || item->Overlaps(*picture))) ++count;
    return count;
}

void PhotoboothStickerScreen::UIEnabler(bool enabled) {
    SetShown(_homeButton, enabled);
    SetShown(_acceptButton, enabled);
    SetShown(_stickerButton, enabled);
    if (_stickerMenuOpen) {
        if (Engine::SceneObject* menu = _stickerMenuObject.Get()) menu->SetActive(enabled);
        // Hidden whichever way the flag goes, so the close button does not come back after a
        // failed save.
        SetShown(_closeStickerButton, false);
    }
}

void PhotoboothStickerScreen::OnAcceptButtonClicked() {
    if (_saving) return;
    // A sticker still being edited is put down as if the place button had been tapped, so its
    // frame does not end up in the picture and its edit event ends.
    if (PhotoboothStickerItem* item = _currentItem.Get()) {
        item->ForcePlaceItem();
        _currentItem.Reset();
        AnalyticsTrackingEnd(Actions::Photobooth_Event_EditSticker, "deleted", "False");
    }
    EnableStickerSetup(false);
    // Must follow EnableStickerSetup(false), which shows the sticker button; this call hides it
    // again before the capture.
    UIEnabler(false);
    if (Engine::SceneObject* holder = _editStickerButtonHolder.Get()) holder->SetActive(false);
    // A message left from an earlier failed save would otherwise be part of the new picture.
    if (Engine::SceneObject* error = _saveErrorObject.Get()) error->SetActive(false);
    ItemMoveEnabler(true);

    const std::filesystem::path folder = GetScene().Service<Engine::Application>().PersistentDataPath();
    const Tandrel::PrefsManager* prefs = Prefs();
    const int stored = prefs ? prefs->GetInt(UserDefines::Keys::PhotoboothFinalScreenshots, 0) : 0;
    // A number no creation has, so the capture never replaces one.
    _count = NextCreationNumber(folder.string(), stored);
    // From here the click handlers, the menu picks and OnUpdate ignore input, so the picture does
    // not change under the capture.
    _saving = true;
    // The result is -1 while no answer has come, 0 after a failure and 1 once the file is saved.
    // It is reset before the request so an earlier answer cannot be taken for this one.
    _captureResult = -1;
    // ProcessScreenshot builds the same name again from the number, and NextCreationNumber reads
    // it back from the folder, so the three must keep one format.
    const std::filesystem::path path = folder / fmt::format("{0}{1}.png", CreationFilePrefix, _count);
    // The capture writes to a temporary name and renames it, so the file is whole once it exists.
    const Engine::Ref<PhotoboothStickerScreen> self(this);
    // The answer may come after the screen is gone, so the callback holds a Ref and checks it
    // instead of capturing the bare pointer.
    GetScene().Service<Engine::ScreenCapture>().SaveNextFrameAsPng(path, [self](bool saved) {
        if (PhotoboothStickerScreen* screen = self.Get()) screen->OnCaptureSaved(saved);
    });
    _processRoutine = Engine::StartRoutine(*this, ProcessScreenshot(_count), "ProcessScreenshot");
}

// Only notes the outcome; the waiting routine acts on it in a later step.
void PhotoboothStickerScreen::OnCaptureSaved(bool saved) { _captureResult = saved ? 1 : 0; }

Engine::Routine PhotoboothStickerScreen::ProcessScreenshot(int number) {
    co_await Engine::EndOfFrame();
    // The capture answers at the end of a frame; it is given a few seconds, not forever.
    float waited = 0.0f;
    // Ends on whichever comes first, the answer or the timeout. Unscaled time keeps the limit in
    // real seconds even if the game's time is slowed or stopped.
    while (_captureResult < 0 && waited < CaptureTimeoutSeconds) {
        co_await Engine::NextFrame();
        waited += Engine::Time::UnscaledDeltaTime();
    }
    const std::filesystem::path folder = GetScene().Service<Engine::Application>().PersistentDataPath();
    const std::filesystem::path path = folder / fmt::format("{0}{1}.png", CreationFilePrefix, number);
    if (_captureResult != 1) {
        Engine::Log::Error(fmt::format("{}ProcessScreenshot- The creation {} was {}; the editor stays.", ClassTag,
                                       path.string(), _captureResult < 0 ? "not written in time" : "not written"));
        // Lifting the flag makes the editor usable again with its stickers still in place, so the
        // player can accept once more.
        _saving = false;
        UIEnabler(true);
        if (Engine::SceneObject* error = _saveErrorObject.Get()) error->SetActive(true);
        co_return;
    }
    // Stored only after a successful save, so a failed attempt does not use up its number.
    if (Tandrel::PrefsManager* prefs = Prefs()) prefs->SetInt(UserDefines::Keys::PhotoboothFinalScreenshots, number);
    // Ends the event before the next screen is pushed; the later call from OnViewDestroy then does
    // nothing.
    EndEditScreenEvent();
    const int stickers = StickersOnPicture();
    // The saving flag stays set on this path, so the editor takes no more input while the complete
    // screen takes over. That screen receives the file's path, the stickers on the picture and the
    // creation's number.
    if (auto* complete = PushOn<PhotoboothCompleteScreen>(UIConstants::Screens, AssetPaths::UI::PhotoboothCompleteScreen))
        complete->Init(path.string(), stickers, number);
    // The saved picture leaves the backdrop: the booth's own picture shows behind what follows.
    if (auto* background = GetScene().FindObjectOfType<PortraitBackgroundScreen>()) background->Init(_defaultBGSprite, 0.0f);
}

} // namespace Zorvex::Project

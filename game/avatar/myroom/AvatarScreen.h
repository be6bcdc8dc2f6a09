#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/View.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UserDefines.h"
#include "game/data/records/AvatarOutfitData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

class PageScroll;

namespace Engine {
class HorizontalLayoutGroup;
class ObjectRenderer3D;
class ParticleSystem;
class Texture2D;
}

namespace Zorvex::Project {
class DataManager;
class AvatarCustom;
class AvatarPage;
class AvatarRoom;
class AvatarScreenshot;
class AvatarScreenshotOverlay;
class AvatarSelectorSingle;
class FTUXGenericOverlay;
class PlayAvatarAnimation;
}

namespace Zorvex::Project::UI {
class VIPCheckinButton;
}

namespace Zorvex::Project {

// The my-room screen: the player's avatar in its themed room above a strip of outfit thumbnails,
// cut into pages that are swiped one at a time. A tap on a thumbnail puts the outfit on the room's
// avatar (an owned one is also worn from then on, a locked one only tried on); a locked outfit is
// bought with its buy button, or a random one won from the loot box. The room theme, a screenshot,
// the settings and the daily check-in open overlays; while one is up the screen takes no input.
//
// Thumbnails are drawn through one shared 3D renderer, a page at a time, one page-loading routine
// at a time; only the shown page and its two neighbours keep their pictures.
class AvatarScreen : public Tandrel::View {
public:
    static constexpr Engine::Color COST_TEXT_COLOR_ACTIVE{0.2f, 0.2f, 0.2f, 1.0f};
    static constexpr Engine::Color COST_TEXT_COLOR_INACTIVE{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr int32_t LOOT_BOX_PRICE = 100;
    static constexpr double INPUT_BLOCK_SECONDS = 0.3;
    static constexpr double HINT_DELAY_SECONDS = 0.5;
    static constexpr double IDLE_ANIMATION_DELAY_SECONDS = 2.0;
    static constexpr double THEME_HINT_AFTER_LOOTBOX_SECONDS = 0.35;
    static constexpr double LOOTBOX_REWARD_DELAY_SECONDS = 0.1;
    static constexpr float CHECK_COINS_SECONDS = 3.0f;
    static constexpr std::string_view DEFAULT_TEMPLATE = "Fan1";

    // The strip's layout for a screen of the given pixel size: thumbnails per page (at least 1
    // whatever the shape), a page's width on the strip, whether the thumbnails are packed tighter
    // (320 apart instead of 300) to keep some slack, and the time of a move over a full page.
    struct Layout {
        int perPage = 5;
        float pageWidth = 1500.0f;
        bool tightened = false;
        float transitionTime = 0.2f;
    };
    static Layout ComputeLayout(float screenWidth, float screenHeight);

    // What the template gives the screen (never set by code afterwards).
    struct Parts {
        AvatarRoom* avatarRoom = nullptr;
        Engine::Button* backButton = nullptr;
        Engine::Button* settingsButton = nullptr;
        Engine::Button* themeButton = nullptr;
        Engine::Button* avatarScreenshotButton = nullptr;
        UI::VIPCheckinButton* vipButton = nullptr;
        Engine::Button* lootBoxButton = nullptr;
        Engine::Image* costImageActive = nullptr;
        Engine::Image* costImageInactive = nullptr;
        Engine::SceneObject* coinsCounter = nullptr;
        Engine::SceneObject* costumeButtonTemplate = nullptr;
        Engine::RectTransform* costumeButtonsParent = nullptr;
        PageScroll* costumeScroll = nullptr;
        Engine::ObjectRenderer3D* buttonAvatar = nullptr;
        PlayAvatarAnimation* avatarAnimation = nullptr;
        std::vector<Engine::ParticleSystem*> particles;
        Engine::ParticleSystem* cloudParticles = nullptr;
        Engine::SceneObject* leftOutsideCostumeFader = nullptr;
        Engine::SceneObject* leftInsideCostumeFader = nullptr;
        Engine::SceneObject* rightInsideCostumeFader = nullptr;
        Engine::SceneObject* rightOutsideCostumeFader = nullptr;
        Engine::SceneObject* ui = nullptr;
        std::vector<Engine::SceneObject*> ftuxLootboxHighlightObjects;
        Engine::SceneObject* lootboxCallout = nullptr;
        Engine::SceneObject* avatarThemeCallout = nullptr;
        // Development builds only: adds coins.
        Engine::Button* devCoinButton = nullptr;
        // Transparent: the avatar keeps its own colours.
        Engine::Color skinColor{0.0f, 0.0f, 0.0f, 0.0f};
        Engine::Color hairColor{0.0f, 0.0f, 0.0f, 0.0f};
    };
    void SetParts(const Parts& parts);

    AvatarScreen();
    ~AvatarScreen() override;

    // ---- paging and loading ----
    void MovePageLeft();
    void MovePageRight();
    void MoveToPage(int pPage);
    void FocusPage(AvatarPage& pPage);
    void MovementFinished();
    void AddToLoadingQueue(int pPage);
    void ProcessLoadingQueue();
    void LoadingFinished(AvatarPage& pPage);
    void LoadPage();

    // ---- lists and pages ----
    void UpdateCostumeList();
    void SpawnCostumes();

    // ---- selection and animation ----
    void OnCostumeSelected(AvatarSelectorSingle& selector);
    void SaveCurrentCostume(const Vimble::AvatarOutfitData& outfitData);
    void StartAvatarAnimation(std::string_view eventName);
    void PlayEasterEggAnimation();
    Engine::Routine CycleSelectedCostumeAnimation(AvatarSelectorSingle* pSelected, AvatarSelectorSingle* pUnselected);
    void HideAvatarButtonHighlighted();

    // ---- buttons and overlays ----
    void OnGoBack();
    void OpenSettings();
    void SettingsOnNavigateAway(const std::string& navigation);
    void OpenThemeSelector();
    void OnOverlayClosed(Tandrel::View& view);
    void OnVIPClubPressed();
    void UpdateCheckinButton();
    void ChangeAvatarLookAndFeel();

    // ---- render mode (the layout's own picture-making controls) ----
    void ShowRenderView(bool e);
    void SetTeam(const std::string& team);
    void SetCostume(const std::string& costume);
    void SetFilename(const std::string& filename);

    // ---- purchases and hints ----
    void UpdateLootBoxButton();
    void LootBoxClick();
    void PurchaseCostume(AvatarSelectorSingle& costume);
    void InsufficientCoins(Engine::SceneObject* coins, Engine::SceneObject* avatar, Engine::SceneObject* button);
    void RefreshCostumeList(const Vimble::AvatarOutfitData& data);
    void EquipLootboxCostume(const Vimble::AvatarOutfitData& data);
    void ShowLootBoxFTUX(bool visible);
    void ShowAvatarThemeFTUX(bool visible);
    void IncrementCurrency();
    Engine::Routine CheckCoins();

    // ---- screenshot ----
    void OnScreenshotPressed();
    void AskForDroidPermissions();
    void RequestPermissions();
    Engine::Routine DelayedTransition();
    void OnScreenshotCaptured(const std::shared_ptr<Engine::Texture2D>& texture);
    void OnSaveScreenshot(AvatarScreenshotOverlay& overlay);

    // ---- per frame: the thumbnail fade at the strip's edges ----
    float GetCanvasAlphaForCostume(const Engine::SceneObject& costume) const;

    // ---- accessors ----
    const std::string& CurrentCostume() const { return _currentCostume; }
    // Every locked outfit's two costume ids, boy then girl, in the locked list's order.
    std::vector<std::string> AllCostumes() const;
    const std::vector<Vimble::AvatarOutfitData>& OwnedCostumes() const { return _ownedCostumes; }
    const std::vector<Vimble::AvatarOutfitData>& LockedCostumes() const { return _lockedCostumes; }
    int PageCount() const { return static_cast<int>(_costumePages.size()); }
    AvatarPage* Page(int index) const;
    int CurrentPage() const { return _currentPage; }
    int SelectedPageIndex() const { return _selectedPageIndex; }
    int CurrentLoadingPage() const { return _currentLoadingPage; }
    float PageWidth() const { return _pageWidth; }
    float PageTransitionTime() const { return _pageTransitionTime; }
    AvatarSelectorSingle* SelectedCostume() const;
    const std::optional<Vimble::AvatarOutfitData>& LastValidCostume() const { return _lastValidCostume; }
    bool InLootBoxFTUX() const { return _inLootBoxFTUX; }
    FTUXGenericOverlay* LootboxFTUX() const;
    bool AvatarInputBlocked() const { return _avatarInputBlocked; }
    AvatarRoom* Room() const;
    Engine::RectTransform* CostumeStrip() const { return _costumeButtonsParent.Get(); }
    PageScroll* CostumeScroll() const;
    Engine::Button* LootBoxButton() const { return _lootBoxButton.Get(); }
    Engine::Button* ThemeButton() const { return _themeButton.Get(); }
    Engine::SceneObject* AvatarThemeCallout() const { return _avatarThemeCallout.Get(); }
    Engine::SceneObject* LootboxCallout() const { return _lootboxCallout.Get(); }

    // ---- view hooks ----
    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool enabled) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnUpdate() override;

private:
    // Opens an overlay template on a stack; none when the template or the stack is missing.
    Tandrel::View* PushOverlay(std::string_view path, std::string_view stack);
    // Input off until the overlay has closed.
    void WatchOverlay(Tandrel::View& overlay);
    void LoadMenuState(MenuState state);
    void PlaceStrip(const Layout& layout);
    void BlockAvatarInput();
    void ApplyRoomCostume();
    void UpdateAllBuyButtons();
    AvatarSelectorSingle* FindSelector(const Vimble::AvatarOutfitData& data, int* pageIndex) const;
    bool IsOwned(int32_t id) const;
    void OnInsufficientCoinsClosed(Tandrel::View& view);
    void OnPermissionAnswered(bool accepted);

    // Template references.
    Engine::Ref<AvatarRoom> _avatarRoom;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _settingsButton;
    Engine::Ref<Engine::Button> _themeButton;
    Engine::Ref<Engine::Button> _avatarScreenshotButton;
    Engine::Ref<UI::VIPCheckinButton> _vipButton;
    Engine::Ref<Engine::Button> _lootBoxButton;
    Engine::Ref<Engine::Image> _costImageActive;
    Engine::Ref<Engine::Image> _costImageInactive;
    Engine::Ref<Engine::SceneObject> _coinsCounter;
    Engine::Ref<Engine::SceneObject> _costumeButtonTemplate;
    Engine::Ref<Engine::RectTransform> _costumeButtonsParent;
    Engine::Ref<PageScroll> _costumeScroll;
    Engine::Ref<Engine::ObjectRenderer3D> _buttonAvatar;
    Engine::Ref<PlayAvatarAnimation> _avatarAnimation;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<Engine::ParticleSystem> _cloudParticles;
    Engine::Ref<Engine::SceneObject> _leftOutsideCostumeFader;
    Engine::Ref<Engine::SceneObject> _leftInsideCostumeFader;
    Engine::Ref<Engine::SceneObject> _rightInsideCostumeFader;
    Engine::Ref<Engine::SceneObject> _rightOutsideCostumeFader;
    Engine::Ref<Engine::SceneObject> _ui;
    std::vector<Engine::Ref<Engine::SceneObject>> _ftuxLootboxHighlightObjects;
    Engine::Ref<Engine::SceneObject> _lootboxCallout;
    Engine::Ref<Engine::SceneObject> _avatarThemeCallout;
    Engine::Ref<Engine::Button> _devCoinButton;
    Engine::Color _skinColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color _hairColor{0.0f, 0.0f, 0.0f, 0.0f};

    // State.
    DataManager* _dataManager = nullptr;
    Engine::Ref<AvatarScreenshot> _avSS;
    UserDefines::Gender _gender = UserDefines::Gender::Generic;
    std::string _currentCostume = "Fan1_Boy";
    std::vector<Vimble::AvatarOutfitData> _ownedCostumes;
    std::vector<Vimble::AvatarOutfitData> _lockedCostumes;
    std::vector<std::shared_ptr<AvatarPage>> _costumePages;
    // Every page's thumbnails, for the per-frame fade.
    std::vector<Engine::Ref<AvatarSelectorSingle>> _thumbnails;
    Engine::Ref<AvatarSelectorSingle> _selectedCostume;
    std::optional<Vimble::AvatarOutfitData> _lastValidCostume;
    Engine::Ref<FTUXGenericOverlay> _lootboxFTUX;
    bool _inLootBoxFTUX = false;
    Engine::Ref<AvatarCustom> _buttonAvatarCustom;
    int _currentPage = 0;
    int _selectedPageIndex = -1;
    float _pageWidth = 1500.0f;
    float _pageTransitionTime = 0.2f;
    int _pageMovementTweenId = 0;
    std::queue<int> _pageLoadingQueue;
    std::optional<Engine::RoutineHandle> _pageLoadingRoutine;
    // Counts load starts, to tell a load that finished inside its own start.
    uint64_t _loadToken = 0;
    int _currentLoadingPage = -1;
    bool _avatarInputBlocked = false;
    // Set once going back has started; nothing turns input on again after it.
    bool _leaving = false;
    Engine::RoutineHandle _checkCoinsRoutine;
};

} // namespace Zorvex::Project

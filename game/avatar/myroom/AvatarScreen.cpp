/*
 * Runs the screen where avatar costumes are browsed, previewed, bought and worn. OnViewCreate
 * reads the owned and locked outfits, sizes the pages from the window and spawns them; paging
 * starts once the button renderer has a target. A page move tweens the strip, and its end queues
 * the nearby pages, which load one at a time. A tap dresses the room's avatar and saves the
 * costume if it is owned; a purchase or a loot box win also refreshes lists, prices and buttons.
 * Overlays opened from the buttons switch input off and give it back on closing, unless the screen
 * is leaving.
 */
#include "game/avatar/myroom/AvatarScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ObjectRenderer3D.h"
#include "engine/ui/RectTween.h"
#include "engine/ui/Text.h"
#include "framework/Mode.h"
#include "framework/ModeManager.h"
#include "framework/PrefsManager.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/avatar/CostumeManager.h"
#include "game/avatar/animation/PlayAvatarAnimation.h"
#include "game/avatar/firstrun/FTUXGenericOverlay.h"
#include "game/avatar/model/AvatarCustom.h"
#include "game/avatar/pages/AvatarPage.h"
#include "game/avatar/pages/AvatarSelectorSingle.h"
#include "game/avatar/room/AvatarRoom.h"
#include "game/avatar/screenshot/AvatarScreenshot.h"
#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/MenuState.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/shell/GameController.h"
#include "game/ui/UiSound.h"
#include "game/ui/coins/InsufficientCoinsOverlay.h"
#include "game/ui/coins/LootBoxOverlay.h"
#include "game/ui/home/RequestPermissionOverlay.h"
#include "game/ui/home/VIPCheckinButton.h"
#include "game/ui/home/VIPCheckinOverlay.h"
#include "game/ui/menus/SettingsOverlay.h"
#include "game/ui/widgets/PageScroll.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <cmath>

namespace Zorvex::Project {

using Vimble::AvatarOutfitData;

namespace {

constexpr std::string_view ClassTag = "[AvatarScreen]";
constexpr float ThumbnailStep = 300.0f;
// This step is wider than the normal one. It applies after one thumbnail has been dropped from the
// page, so the rest spread into part of the freed width: six at 300 take 1800, five at 320 take
// 1600.
constexpr float TightThumbnailStep = 320.0f;
// The least width that must be left over beside the whole steps; with less, ComputeLayout drops a
// thumbnail.
constexpr float MinimumSlack = 60.0f;
constexpr float PerPageTransitionSeconds = 0.08f;
constexpr float ScaleInSeconds = 0.15f;
constexpr float ScaleInDelay = 0.2f;

AnalyticsManager* Analytics() { return AnalyticsManager::getInstance(); }

// Every gender but Girl, Generic included, gives Boy, so a costume name built here ends in one of
// two suffixes.
std::string GenderSuffix(UserDefines::Gender gender) { return gender == UserDefines::Gender::Girl ? "Girl" : "Boy"; }

// An all-zero colour stands for no colour chosen. Opaque black has a non-zero alpha and so still
// counts as a colour.
bool IsTransparent(const Engine::Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f; }

} // namespace

// Sets the strip's spacing, padding and width, then moves the four markers that
// GetCanvasAlphaForCostume reads. _pageWidth must be assigned before the call, because the width
// and the markers are taken from it and not from the layout.
void AvatarScreen::PlaceStrip(const Layout& layout) {
    Engine::RectTransform* strip = _costumeButtonsParent.Get();
    if (!strip) return;
    // Thumbnails are wider than their step and overlap; the page is n steps wide whatever a
    // thumbnail's own width, and its thumbnails sit centred on their steps.
    const float step = layout.tightened ? TightThumbnailStep : ThumbnailStep;
    // Without a template rectangle the width equals the step, which makes both spacing and padding
    // zero.
    float width = step;
    if (Engine::SceneObject* thumbnail = _costumeButtonTemplate.Get())
        if (auto* rect = thumbnail->GetComponent<Engine::RectTransform>()) width = rect->SizeDelta().x;
    if (auto* group = strip->GetSceneObject().GetComponent<Engine::HorizontalLayoutGroup>()) {
        // With a step of 300 and a thumbnail 340 wide the spacing is -40 and the left padding -20.
        // The first centre then lies at -20 + 170 = 150, half a step in, and each later one 300
        // further on.
        group->SetSpacing(step - width);
        Engine::RectOffset padding = group->Padding();
        padding.left = static_cast<int>(std::lround((step - width) * 0.5f));
        group->SetPadding(padding);
    }
    strip->SetSizeDelta({_pageWidth, strip->SizeDelta().y});

    // The fade runs from the first and last thumbnail centres of the shown page out by one step.
    const float half = _pageWidth * 0.5f;
    // For a page of 1600 and a step of 320, half is 800, so inner is 640 and outer 960. The five
    // thumbnail centres run from -640 to 640, and the neighbours at 960 on either side are fully
    // faded.
    const float inner = half - step * 0.5f;
    const float outer = half + step * 0.5f;
    const auto place = [](const Engine::Ref<Engine::SceneObject>& fader, float x) {
        if (Engine::SceneObject* o = fader.Get()) {
            glm::vec3 p = o->GetTransform().LocalPosition();
            p.x = x;
            o->GetTransform().SetLocalPosition(p);
        }
    };
    place(_leftOutsideCostumeFader, -outer);
    place(_leftInsideCostumeFader, -inner);
    place(_rightInsideCostumeFader, inner);
    place(_rightOutsideCostumeFader, outer);
}

AvatarScreen::AvatarScreen() = default;
AvatarScreen::~AvatarScreen() = default;

// ---- layout ----

AvatarScreen::Layout AvatarScreen::ComputeLayout(float screenWidth, float screenHeight) {
    Layout layout;
    // A 1920 by 1080 window gives 1.778 * 1400 - 300, about 2189. That holds seven steps of 300,
    // so the page is 2100 wide with about 89 left over. A height of zero skips the division.
    const float b = screenHeight > 0.0f ? (screenWidth / screenHeight) * 1400.0f - 300.0f : 0.0f;
    // Converting a non-finite float to int is undefined, so such a value, like a negative one,
    // becomes zero here and is raised to one further down.
    int n = std::isfinite(b) && b > 0.0f ? static_cast<int>(b / ThumbnailStep) : 0;
    layout.pageWidth = static_cast<float>(n) * ThumbnailStep;
    // A 1500 by 1000 window gives exactly 1800: six steps and no slack. It therefore drops to five
    // thumbnails at 320, a page of 1600. A single thumbnail is never dropped, hence the test for
    // more than one.
    if (n > 1 && b - static_cast<float>(n) * ThumbnailStep < MinimumSlack) {
        n -= 1;
        layout.tightened = true;
        layout.pageWidth = static_cast<float>(n) * TightThumbnailStep;
    }
    // A tall or tiny window still shows one thumbnail a page: every page move divides by the count.
    if (n < 1) {
        n = 1;
        layout.tightened = false;
        layout.pageWidth = ThumbnailStep;
    }
    layout.perPage = n;
    // The time grows with the page, so the strip moves at a similar speed on wide and narrow
    // windows: seven thumbnails take 0.56 seconds, five take 0.4.
    layout.transitionTime = static_cast<float>(n) * PerPageTransitionSeconds;
    return layout;
}

// Only stores the references; the view hooks below subscribe to them and size the strip. Call it
// before OnViewCreate, which already reads the room, the strip, the template and the renderer.
void AvatarScreen::SetParts(const Parts& parts) {
    _avatarRoom = parts.avatarRoom;
    _backButton = parts.backButton;
    _settingsButton = parts.settingsButton;
    _themeButton = parts.themeButton;
    _avatarScreenshotButton = parts.avatarScreenshotButton;
    _vipButton = parts.vipButton;
    _lootBoxButton = parts.lootBoxButton;
    _costImageActive = parts.costImageActive;
    _costImageInactive = parts.costImageInactive;
    _coinsCounter = parts.coinsCounter;
    _costumeButtonTemplate = parts.costumeButtonTemplate;
    _costumeButtonsParent = parts.costumeButtonsParent;
    _costumeScroll = parts.costumeScroll;
    _buttonAvatar = parts.buttonAvatar;
    _avatarAnimation = parts.avatarAnimation;
    // Emptied first so that a second call replaces the list and does not add to it. The highlight
    // objects below are treated the same way.
    _particles.clear();
    for (Engine::ParticleSystem* p : parts.particles) _particles.emplace_back(p);
    _cloudParticles = parts.cloudParticles;
    _leftOutsideCostumeFader = parts.leftOutsideCostumeFader;
    _leftInsideCostumeFader = parts.leftInsideCostumeFader;
    _rightInsideCostumeFader = parts.rightInsideCostumeFader;
    _rightOutsideCostumeFader = parts.rightOutsideCostumeFader;
    _ui = parts.ui;
    _ftuxLootboxHighlightObjects.clear();
    for (Engine::SceneObject* o : parts.ftuxLootboxHighlightObjects) _ftuxLootboxHighlightObjects.emplace_back(o);
    _lootboxCallout = parts.lootboxCallout;
    _avatarThemeCallout = parts.avatarThemeCallout;
    _devCoinButton = parts.devCoinButton;
    _skinColor = parts.skinColor;
    _hairColor = parts.hairColor;
}

// ---- view hooks ----

void AvatarScreen::OnViewCreate() {
    View::OnViewCreate();
    GameController* root = GameController::Instance();
    _dataManager = root ? root->DataManager() : nullptr;
    _avSS = GetSceneObject().GetComponent<AvatarScreenshot>();

    CostumeManager& costumes = CostumeManager::Instance();
    // The player counts as new to loot boxes until an outfit with a price is owned. The test runs
    // before the default costumes are unlocked below, so those unlocks have no part in it.
    _inLootBoxFTUX = true;
    for (const AvatarOutfitData& outfit : costumes.GetAvatarOutfitsOwned())
        if (outfit.Cost > 0) _inLootBoxFTUX = false;

    costumes.UnlockDefaultCostumes();
    // Read after the defaults are unlocked, so an outfit unlocked just now can already be the
    // equipped one. There may still be none, and the name below then falls back to
    // DEFAULT_TEMPLATE.
    _lastValidCostume = costumes.GetEquippedOutfit();
    _gender = _dataManager ? _dataManager->GetAvatarGender() : UserDefines::Gender::Generic;
    _currentCostume = fmt::format("{0}_{1}", _lastValidCostume ? _lastValidCostume->Template : std::string(DEFAULT_TEMPLATE),
                                  GenderSuffix(_gender));

    if (AvatarRoom* room = _avatarRoom.Get()) room->Init();

    const Engine::Screen& screen = GetScene().Service<Engine::Screen>();
    const Layout layout = ComputeLayout(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // The page size is shared by all AvatarPage objects and must be set before SpawnCostumes,
    // which divides the outfits by it.
    AvatarPage::SetAvatarsPerPage(layout.perPage);
    _pageWidth = layout.pageWidth;
    // Both members have to be filled before PlaceStrip and before the first MoveToPage, which work
    // from them.
    _pageTransitionTime = layout.transitionTime;
    PlaceStrip(layout);

    if (AvatarRoom* room = _avatarRoom.Get()) room->SwapCostume(_currentCostume);
    // Subscribed before the pages exist, while the check at the end of this method covers a target
    // that was made earlier. LoadPage removes the subscription itself, so it answers once.
    if (Engine::ObjectRenderer3D* renderer = _buttonAvatar.Get())
        renderer->TargetInstantiated += {this, &AvatarScreen::LoadPage};

    // The lists come before the pages, since SpawnCostumes lays out the owned and locked vectors
    // exactly as it finds them.
    UpdateCostumeList();
    UpdateLootBoxButton();
    SpawnCostumes();

    if (PageScroll* pager = _costumeScroll.Get()) {
        // The resting place of a full page: page 2 at a width of 1600 rests at -3200. MoveToPage
        // later replaces it with a value that allows for a short page.
        pager->restPosition = -(_pageWidth * static_cast<float>(_currentPage));
        pager->SetPageWidth(_pageWidth);
        pager->OnSwipeLeft = [this] { MovePageLeft(); };
        pager->OnSwipeRight = [this] { MovePageRight(); };
    }
    // Starts the timed event that OnGoBack or SettingsOnNavigateAway ends.
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_Avatar));

    // A renderer that made its avatar before the screen listened has raised its event already.
    if (Engine::ObjectRenderer3D* renderer = _buttonAvatar.Get(); renderer && renderer->Target()) LoadPage();
}

// Wires the buttons, opens the screen and schedules the hints and the idle animation. Parts that
// were not supplied are skipped one by one, so a screen with fewer buttons still starts.
void AvatarScreen::OnViewStart() {
    View::OnViewStart();
    if (UI::VIPCheckinButton* vip = _vipButton.Get()) vip->OnVIPCheckin += {this, &AvatarScreen::OnVIPClubPressed};
    if (Engine::Button* b = _settingsButton.Get()) b->OnClick().AddListener({this, &AvatarScreen::OpenSettings});
    if (Engine::Button* b = _themeButton.Get()) b->OnClick().AddListener({this, &AvatarScreen::OpenThemeSelector});
    if (Engine::Button* b = _avatarScreenshotButton.Get())
        b->OnClick().AddListener({this, &AvatarScreen::OnScreenshotPressed});
    if (Engine::Button* b = _lootBoxButton.Get()) b->OnClick().AddListener({this, &AvatarScreen::LootBoxClick});
    if (Engine::Button* b = _devCoinButton.Get()) {
        const auto* application = GetScene().FindService<Engine::Application>();
        const bool development = application && application->IsDevelopmentBuild();
        // The coin button is shown in development builds alone. With no Application service the
        // build counts as a release one, and the button is hidden and left without a listener.
        b->GetSceneObject().SetActive(development);
        if (development) b->OnClick().AddListener({this, &AvatarScreen::IncrementCurrency});
    }
    if (AvatarScreenshot* shots = _avSS.Get()) shots->OnScreenshotReady += {this, &AvatarScreen::OnScreenshotCaptured};
    OnOpened();

    Engine::DelayedCalls& calls = GetScene().Service<Engine::DelayedCalls>();
    // At most one of the two hints is scheduled: the loot box comes first for a new player, and
    // the theme hint follows after the first win. Others get the theme hint until the stored flag
    // says they have opened the selector.
    if (_inLootBoxFTUX) {
        calls.Invoke(*this, "LootBoxHint", [this] { ShowLootBoxFTUX(true); }, HINT_DELAY_SECONDS);
    } else {
        const GameController* root = GameController::Instance();
        const Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr;
        if (!prefs || !prefs->GetBool(UserDefines::Keys::FTUXAvatarTheme, false))
            calls.Invoke(*this, "ThemeHint", [this] { ShowAvatarThemeFTUX(true); }, HINT_DELAY_SECONDS);
    }
    calls.Invoke(*this, "IdleAnimation", [this] { StartAvatarAnimation(""); }, IDLE_ANIMATION_DELAY_SECONDS);
    if (!_leaving) SetInputEnabled(true);
}

void AvatarScreen::OnViewDestroy() {
    View::OnViewDestroy();
    if (Engine::Button* b = _backButton.Get()) b->OnClick().RemoveListener({this, &AvatarScreen::OnGoBack});
    if (Engine::ObjectRenderer3D* renderer = _buttonAvatar.Get())
        renderer->TargetInstantiated -= {this, &AvatarScreen::LoadPage};
    if (PageScroll* pager = _costumeScroll.Get()) {
        pager->OnSwipeLeft = nullptr;
        pager->OnSwipeRight = nullptr;
    }
    // Stops the strip's tween, whose completion would otherwise call MovementFinished with the
    // pages gone.
    GetScene().Service<Engine::Tweens>().Cancel(_pageMovementTweenId);
    _costumePages.clear();
    _thumbnails.clear();
}

void AvatarScreen::OnEnableInput(bool) {}

// Focus alone does not bring input back: once _leaving is set, the screen stays switched off
// whatever focus change the closing brings.
void AvatarScreen::OnFocusChanged(bool hasFocus) {
    const bool on = hasFocus && !_leaving;
    SetInputEnabled(on);
    for (const auto& button : {_backButton, _settingsButton, _themeButton})
        if (Engine::Button* b = button.Get()) b->SetInteractable(on);
}

void AvatarScreen::OnOpening() {
    View::OnOpening();
    UI::UiSound::Play(AssetPaths::Audio::ViewAppear);
}

void AvatarScreen::OnClosing() {
    View::OnClosing();
    UI::UiSound::Play(AssetPaths::Audio::ViewDisappear);
}

void AvatarScreen::OnOpened() {
    View::OnOpened();
    if (Engine::Button* b = _backButton.Get()) {
        // Opened runs from the start and again when opening ends; the handler is held once.
        b->OnClick().RemoveListener({this, &AvatarScreen::OnGoBack});
        b->OnClick().AddListener({this, &AvatarScreen::OnGoBack});
    }
}

// Alpha is worked out again every frame because the thumbnails move with the strip, during a tween
// as well as under a finger.
void AvatarScreen::OnUpdate() {
    for (const auto& thumbnail : _thumbnails) {
        AvatarSelectorSingle* selector = thumbnail.Get();
        Engine::CanvasGroup* group = selector ? selector->Canvas() : nullptr;
        if (group) group->SetAlpha(GetCanvasAlphaForCostume(selector->GetSceneObject()));
    }
}

// Turns a thumbnail's world position into its opacity: 1 between the inner markers, 0 beyond the
// outer ones and a straight ramp in between. If a marker is absent, thumbnails stay fully visible.
float AvatarScreen::GetCanvasAlphaForCostume(const Engine::SceneObject& costume) const {
    const Engine::SceneObject* lo = _leftOutsideCostumeFader.Get();
    const Engine::SceneObject* li = _leftInsideCostumeFader.Get();
    const Engine::SceneObject* ri = _rightInsideCostumeFader.Get();
    const Engine::SceneObject* ro = _rightOutsideCostumeFader.Get();
    if (!lo || !li || !ri || !ro) return 1.0f;
    const float x = costume.GetTransform().Position().x;
    const float LO = lo->GetTransform().Position().x;
    const float LI = li->GetTransform().Position().x;
    const float RI = ri->GetTransform().Position().x;
    const float RO = ro->GetTransform().Position().x;
    if (x < LO || x > RO) return 0.0f;
    // With the outer marker at -960 and the inner at -640, a thumbnail at -800 gets 160 / 320 =
    // 0.5. The right side mirrors this.
    if (x < LI) return LI > LO ? (x - LO) / (LI - LO) : 1.0f;
    if (x > RI) return RO > RI ? (RO - x) / (RO - RI) : 1.0f;
    return 1.0f;
}

// ---- lists and pages ----

void AvatarScreen::UpdateCostumeList() {
    CostumeManager& costumes = CostumeManager::Instance();
    const std::vector<AvatarOutfitData> owned = costumes.GetAvatarOutfitsOwned();
    const std::vector<int32_t> fresh = costumes.GetNewOutfits();
    const auto isNew = [&](const AvatarOutfitData& o) { return std::find(fresh.begin(), fresh.end(), o.ID) != fresh.end(); };
    // Two passes put the new outfits ahead of the other owned ones while each group keeps the
    // manager's order. With A, B, C, D owned and C new, the list becomes C, A, B, D.
    _ownedCostumes.clear();
    for (const AvatarOutfitData& o : owned)
        if (isNew(o)) _ownedCostumes.push_back(o);
    for (const AvatarOutfitData& o : owned)
        if (!isNew(o)) _ownedCostumes.push_back(o);

    _lockedCostumes = costumes.GetAvatarOutfits();
    // Sorting upwards and then reversing gives the highest SortOrder first, and equal values end
    // up in the reverse of the manager's order: A1, B2, C2 becomes C2, B2, A1.
    std::stable_sort(_lockedCostumes.begin(), _lockedCostumes.end(),
                     [](const AvatarOutfitData& a, const AvatarOutfitData& b) { return a.SortOrder < b.SortOrder; });
    std::reverse(_lockedCostumes.begin(), _lockedCostumes.end());
    // IsOwned searches _ownedCostumes, so that list must be complete before this line. Otherwise
    // an owned outfit would show up in both lists.
    std::erase_if(_lockedCostumes, [this](const AvatarOutfitData& o) { return IsOwned(o.ID); });
}

// Cuts the owned outfits followed by the locked ones into pages, and remembers the page and
// thumbnail of the equipped outfit. It appends to _costumePages and _thumbnails without clearing
// them, so it expects both to be empty.
void AvatarScreen::SpawnCostumes() {
    std::vector<AvatarOutfitData> all = _ownedCostumes;
    all.insert(all.end(), _lockedCostumes.begin(), _lockedCostumes.end());
    const int N = static_cast<int>(all.size());
    const int n = std::max(1, AvatarPage::AvatarsPerPage());
    // Rounds up: 11 outfits at five a page make 10 / 5 + 1 = 3 pages, and 10 make 9 / 5 + 1 = 2.
    // With no outfits there is still one page.
    const int P = N > 0 ? (N - 1) / n + 1 : 1;

    Engine::RectTransform* strip = _costumeButtonsParent.Get();
    Engine::SceneObject* thumbnailTemplate = _costumeButtonTemplate.Get();
    AvatarSelectorSingle* selectorTemplate = thumbnailTemplate ? thumbnailTemplate->GetComponent<AvatarSelectorSingle>() : nullptr;
    // Nothing is created without these two. PageCount then stays at zero and MoveToPage turns down
    // every index.
    if (!strip || !selectorTemplate) {
        Engine::Log::Error(fmt::format("{} No costume strip or thumbnail template; no pages are made", ClassTag));
        return;
    }
    for (int i = 0; i < P; ++i) {
        auto page = std::make_shared<AvatarPage>(*strip, *selectorTemplate);
        page->OnCostumeSelected += {this, &AvatarScreen::OnCostumeSelected};
        page->OnCostumePurchased += {this, &AvatarScreen::PurchaseCostume};
        page->OnUnfocusedPageSelected += {this, &AvatarScreen::FocusPage};
        _costumePages.push_back(page);
        for (AvatarSelectorSingle* thumbnail : page->AvatarButtons()) _thumbnails.emplace_back(thumbnail);
        // Page i takes the outfits from i * n up to the next multiple: at five a page, page 2
        // takes 10 to 14, or fewer where the list ends.
        for (int k = i * n; k < (i + 1) * n && k < N; ++k) {
            if (_lastValidCostume && all[static_cast<size_t>(k)] == *_lastValidCostume) _selectedPageIndex = i;
            std::optional<AvatarOutfitData> removed;
            if (page->AddItemToPage(all[static_cast<size_t>(k)], removed))
                Engine::Log::Warning(fmt::format("{} Pushing a costume out of the page, shouldn't happen here", ClassTag));
        }
    }
    // Looked up after the loop, when the page already holds its outfits. If no outfit matched, the
    // selection stays empty until the first tap.
    if (_selectedPageIndex >= 0 && _selectedPageIndex < PageCount() && _lastValidCostume) {
        if (AvatarSelectorSingle* selector = _costumePages[static_cast<size_t>(_selectedPageIndex)]->GetSelector(*_lastValidCostume)) {
            _selectedCostume = selector;
            selector->selected = true;
        }
    }
}

AvatarPage* AvatarScreen::Page(int index) const {
    // Null for an index out of range, which includes the -1 that means no page is loading.
    if (index < 0 || index >= PageCount()) return nullptr;
    return _costumePages[static_cast<size_t>(index)].get();
}

AvatarSelectorSingle* AvatarScreen::SelectedCostume() const { return _selectedCostume.Get(); }
FTUXGenericOverlay* AvatarScreen::LootboxFTUX() const { return _lootboxFTUX.Get(); }
AvatarRoom* AvatarScreen::Room() const { return _avatarRoom.Get(); }
PageScroll* AvatarScreen::CostumeScroll() const { return _costumeScroll.Get(); }

// Names both variants of each outfit not yet owned: a template Pirate gives Pirate_Boy and
// Pirate_Girl. Owned outfits are left out, as UpdateCostumeList removes them from the locked list.
std::vector<std::string> AvatarScreen::AllCostumes() const {
    std::vector<std::string> ids;
    ids.reserve(_lockedCostumes.size() * 2);
    for (const AvatarOutfitData& o : _lockedCostumes) {
        ids.push_back(fmt::format("{0}_Boy", o.Template));
        ids.push_back(fmt::format("{0}_Girl", o.Template));
    }
    return ids;
}

// Answers from the screen's own list, as fresh as the last UpdateCostumeList. PurchaseCostume asks
// CostumeManager instead, since an outfit may have been won since then.
bool AvatarScreen::IsOwned(int32_t id) const {
    return std::any_of(_ownedCostumes.begin(), _ownedCostumes.end(), [id](const AvatarOutfitData& o) { return o.ID == id; });
}

// ---- paging and loading ----

void AvatarScreen::LoadPage() {
    Engine::ObjectRenderer3D* renderer = _buttonAvatar.Get();
    if (!renderer) return;
    // One answer is enough, so a target made again later does not throw the strip back to the
    // selected page.
    renderer->TargetInstantiated -= {this, &AvatarScreen::LoadPage};
    Engine::SceneObject* target = renderer->Target();
    // May be null when the target has no AvatarCustom; the pointer is handed on as it is to page
    // loading and posing.
    _buttonAvatarCustom = target ? target->GetComponent<AvatarCustom>() : nullptr;
    MoveToPage(_selectedPageIndex >= 0 && _selectedPageIndex < PageCount() ? _selectedPageIndex : 0);
}

// The first and last page are the ends of the strip; a swipe beyond them does nothing, with no
// wrap to the other side.
void AvatarScreen::MovePageLeft() {
    if (_currentPage != 0) MoveToPage(_currentPage - 1);
}

void AvatarScreen::MovePageRight() {
    if (_currentPage + 1 != PageCount()) MoveToPage(_currentPage + 1);
}

// Pages report themselves by reference, so the index is found by comparing addresses. A page that
// is not in the list is ignored.
void AvatarScreen::FocusPage(AvatarPage& pPage) {
    for (int i = 0; i < PageCount(); ++i) {
        if (_costumePages[static_cast<size_t>(i)].get() == &pPage) {
            MoveToPage(i);
            return;
        }
    }
}

// Makes a page current, drops all loading still meant for the old position and slides the strip.
// Loads for the new position are queued by MovementFinished, when the slide ends.
void AvatarScreen::MoveToPage(int pPage) {
    if (pPage < 0 || pPage >= PageCount()) return;
    _currentPage = pPage;
    GetScene().Service<Engine::Tweens>().Cancel(_pageMovementTweenId);
    // The routine is stopped first and its page told to cancel after that, so a half-loaded page
    // is not left believing that its load still runs.
    if (_pageLoadingRoutine) {
        Engine::StopRoutine(*_pageLoadingRoutine);
        _pageLoadingRoutine.reset();
        if (AvatarPage* loading = Page(_currentLoadingPage)) {
            loading->CancelLoad();
            _currentLoadingPage = -1;
        }
    }
    _pageLoadingQueue = {};

    const float c = static_cast<float>(_costumePages[static_cast<size_t>(pPage)]->NumberOfAvatars());
    const float n = static_cast<float>(std::max(1, AvatarPage::AvatarsPerPage()));
    const float w = _pageWidth;
    // A short last page is pulled in so that no gap shows. With n = 5, w = 1600 and three avatars
    // on page 2, x is 0.4 * 1600 - 3200 = -2560; the first two places then show the end of page 1.
    const float x = (1.0f - c / n) * w - static_cast<float>(pPage) * w;
    if (Engine::RectTransform* strip = _costumeButtonsParent.Get()) {
        // The time shrinks with the same share: three of five avatars take 0.4 * 3 / 5 = 0.24
        // seconds.
        Engine::TweenHandle tween = Engine::RectTween::AnchoredMoveX(*strip, x, _pageTransitionTime * c / n);
        tween.SetEase(Engine::Ease::OutBack).OnComplete({this, &AvatarScreen::MovementFinished});
        _pageMovementTweenId = tween.Id();
    }
    if (PageScroll* pager = _costumeScroll.Get()) {
        pager->restPosition = x;
        // Raised for the length of the move and lowered in MovementFinished. The rest position
        // must match the tween's goal, or pager and tween would disagree about where the strip
        // belongs.
        pager->exteriorMovement = true;
    }
    // With no strip there is no tween to report completion, so the loading step is started
    // directly.
    if (!_costumeButtonsParent) MovementFinished();
}

// Keeps the current page and its direct neighbours loaded and lets the others go. On page 3 of
// six, pages 0, 1 and 5 are unloaded, then 3, 4 and 2 are queued in that order, so the visible
// page comes first.
void AvatarScreen::MovementFinished() {
    if (PageScroll* pager = _costumeScroll.Get()) pager->exteriorMovement = false;
    for (int i = 0; i < PageCount(); ++i)
        if (std::abs(i - _currentPage) > 1) _costumePages[static_cast<size_t>(i)]->UnloadPage();
    AddToLoadingQueue(_currentPage);
    if (_currentPage + 1 < PageCount()) AddToLoadingQueue(_currentPage + 1);
    if (_currentPage - 1 >= 0) AddToLoadingQueue(_currentPage - 1);
    // Runs after the far pages are unloaded, so that what they alone were using can be released.
    Engine::Resources::UnloadUnused();
}

// Starts the queue only when no load is running; otherwise LoadingFinished takes the entry up in
// its turn.
void AvatarScreen::AddToLoadingQueue(int pPage) {
    _pageLoadingQueue.push(pPage);
    if (!_pageLoadingRoutine) ProcessLoadingQueue();
}

// Takes one page off the queue and starts its load. LoadingFinished calls back in here, so the
// queue drains one page at a time until it is empty.
void AvatarScreen::ProcessLoadingQueue() {
    if (_pageLoadingRoutine) Engine::Log::Warning(fmt::format("{} Page still loading", ClassTag));
    if (_pageLoadingQueue.empty()) return;
    const int p = _pageLoadingQueue.front();
    _pageLoadingQueue.pop();
    _currentLoadingPage = p;
    AvatarPage* page = Page(p);
    if (!page) {
        Engine::Log::Warning(fmt::format("{} Page number out of bounds", ClassTag));
        // Back to -1, so that a later MoveToPage does not take this number for a load in progress.
        _currentLoadingPage = -1;
        return;
    }
    // A cancelled load leaves its one-shot subscription behind: held once.
    page->OnPageLoaded -= {this, &AvatarScreen::LoadingFinished};
    page->OnPageLoaded += {this, &AvatarScreen::LoadingFinished};
    // A page that is loaded already answers inside the start, before the handle is known.
    const uint64_t token = ++_loadToken;
    Engine::RoutineHandle handle =
        Engine::StartRoutine(*this, page->LoadingEnumerator(_buttonAvatarCustom.Get(), _buttonAvatar.Get()), "PageLoading");
    // Say page 3 gets token 4 and finishes inside StartRoutine. LoadingFinished then starts page 4
    // under token 5 and stores that handle; back here 5 differs from 4, so the finished handle
    // does not overwrite it. If nothing else was queued, _currentLoadingPage is -1 and the test
    // fails as well.
    if (_loadToken == token && _currentLoadingPage == p && Engine::IsRunning(handle)) _pageLoadingRoutine = handle;
}

// The handle is cleared before the next load starts; otherwise ProcessLoadingQueue would warn of a
// page still loading.
void AvatarScreen::LoadingFinished(AvatarPage&) {
    _pageLoadingRoutine.reset();
    _currentLoadingPage = -1;
    ProcessLoadingQueue();
}

// ---- selection and animation ----

void AvatarScreen::BlockAvatarInput() {
    // Guards against quick repeated taps. OnCostumeSelected and PurchaseCostume both test this
    // flag, and the delayed call lowers it after INPUT_BLOCK_SECONDS.
    _avatarInputBlocked = true;
    GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "AvatarInputBlock", [this] { _avatarInputBlocked = false; },
                                                      INPUT_BLOCK_SECONDS);
}

// Switches the selection to the tapped thumbnail and dresses the room's avatar in it. An owned
// outfit is also saved as equipped; a locked one is only previewed, so the stored costume stays as
// it was.
void AvatarScreen::OnCostumeSelected(AvatarSelectorSingle& selector) {
    if (_avatarInputBlocked) return;
    selector.CostumeSelectedVisuals();
    BlockAvatarInput();
    if (_currentCostume == selector.Costume()) {
        // Tapping the costume already shown changes nothing in the room. It only fills in the
        // selected thumbnail when SpawnCostumes found none.
        if (!_selectedCostume) _selectedCostume = &selector;
        return;
    }
    AvatarSelectorSingle* previous = _selectedCostume.Get();
    if (previous) previous->DeselectCostume();
    _currentCostume = selector.Costume();
    // Both thumbnails are passed along because the routine raises the arms of the new one and
    // returns the old one to idle.
    Engine::StartRoutine(*this, CycleSelectedCostumeAnimation(&selector, previous), "CycleSelected");
    _selectedCostume = &selector;
    selector.selected = true;

    const std::optional<AvatarOutfitData> data =
        selector.HasData() ? std::optional<AvatarOutfitData>(selector.Data()) : std::nullopt;
    // A thumbnail without data counts as not owned, so nothing is saved or tracked for it.
    const bool owned = data && IsOwned(data->ID);
    if (owned) {
        if (AnalyticsManager* analytics = Analytics())
            analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Avatar_ChangeOutfit),
                                   AnalyticsParameters{{"previous_outfit", _lastValidCostume ? _lastValidCostume->Template : ""},
                                                       {"new_outfit", data->Template}});
        SaveCurrentCostume(*data);
    }
    ApplyRoomCostume();
    StartAvatarAnimation(owned ? "ChangeOutfit" : "PreviewChange");
}

// Puts _currentCostume on the room's avatar with the chosen colours and plays the change effects.
// Callers set _currentCostume first.
void AvatarScreen::ApplyRoomCostume() {
    AvatarRoom* room = _avatarRoom.Get();
    if (room) {
        room->SwapCostume(_currentCostume);
        // The tones are applied after the swap, so they go onto the new costume. An all-zero
        // colour leaves the room's own tone alone.
        if (!IsTransparent(_skinColor)) room->SetSkinTone(_skinColor);
        if (!IsTransparent(_hairColor)) room->SetHairColor(_hairColor);
    }
    if (Engine::ParticleSystem* clouds = _cloudParticles.Get()) {
        if (const auto* team = _dataManager ? _dataManager->GetSelectedTeam() : nullptr)
            clouds->startColor = team->BackgroundColor.ToColor();
    }
    for (const auto& ref : _particles) {
        if (Engine::ParticleSystem* p = ref.Get()) {
            // Stopped and rewound before playing, so a burst still running from the previous
            // change starts over from its beginning.
            p->Stop();
            p->SetTime(0.0f);
            p->Play();
        }
    }
    if (AvatarCustom* avatar = room ? room->Avatar() : nullptr) {
        Engine::SceneObject& figure = avatar->GetSceneObject();
        // The figure starts at zero size, waits 0.2 seconds and grows for 0.15, reaching full size
        // 0.35 seconds after the swap. It is fetched after SwapCostume for this reason: the
        // scaling is meant for the avatar in the new costume.
        figure.GetTransform().SetLocalScale(glm::vec3(0.0f));
        Engine::Tween::Scale(figure, 1.0f, ScaleInSeconds).SetDelay(ScaleInDelay).SetEase(Engine::Ease::OutBack);
    }
}

// Stores the template under the gender read in OnViewCreate. It touches neither the room nor
// _currentCostume, which the callers look after.
void AvatarScreen::SaveCurrentCostume(const AvatarOutfitData& outfitData) {
    CostumeManager::Instance().SetEquippedOutfit(outfitData.Template, _gender);
}

Engine::Routine AvatarScreen::CycleSelectedCostumeAnimation(AvatarSelectorSingle* pSelected, AvatarSelectorSingle* pUnselected) {
    // Held as Ref objects and asked again after the waits, because the routine lives on over
    // several frames and a thumbnail may be gone by then.
    Engine::Ref<AvatarSelectorSingle> selected = pSelected;
    Engine::Ref<AvatarSelectorSingle> unselected = pUnselected;
    if (AvatarSelectorSingle* s = selected.Get())
        Engine::StartRoutine(*this, AvatarPage::SetAvatarPose(UserDefines::AvatarPose::ArmsUp, s, _buttonAvatarCustom.Get(),
                                                              _buttonAvatar.Get()), "Pose");
    // Two frames separate the poses, so both thumbnails do not start theirs in the same frame.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (AvatarSelectorSingle* u = unselected.Get())
        Engine::StartRoutine(*this, AvatarPage::SetAvatarPose(UserDefines::AvatarPose::Idle, u, _buttonAvatarCustom.Get(),
                                                              _buttonAvatar.Get()), "Pose");
}

// An empty name hands the player its avatar without an event, which is how the delayed idle call
// uses it; a name plays that event. Without a player or an avatar the call does nothing.
void AvatarScreen::StartAvatarAnimation(std::string_view eventName) {
    PlayAvatarAnimation* player = _avatarAnimation.Get();
    AvatarRoom* room = _avatarRoom.Get();
    AvatarCustom* avatar = room ? room->Avatar() : nullptr;
    if (!player || !avatar) return;
    if (eventName.empty()) {
        player->SetAvatarCustom(avatar, false);
    } else {
        player->PlayEventAnimation(eventName, avatar);
    }
}

void AvatarScreen::PlayEasterEggAnimation() { StartAvatarAnimation("EasterEgg"); }

void AvatarScreen::HideAvatarButtonHighlighted() {
    for (const auto& page : _costumePages) page->ShowHighlighted(false);
}

// ---- buttons and overlays ----

Tandrel::View* AvatarScreen::PushOverlay(std::string_view path, std::string_view stack) {
    // Looks up both the stack and the template before pushing. Null means that nothing was shown,
    // so a caller that has switched input off must switch it on again itself.
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* target = views ? (*views)[stack] : nullptr;
    const Engine::TemplatePtr source = root ? root->GetAsset<Engine::Template>(path) : nullptr;
    if (!target || !source) {
        Engine::Log::Warning(fmt::format("{} cannot show {} on {}", ClassTag, path, stack));
        return nullptr;
    }
    return target->Push(source);
}

void AvatarScreen::WatchOverlay(Tandrel::View& overlay) {
    // Removed before it is added, so an overlay instance that is shown more than once holds the
    // handler once.
    overlay.Closed -= {this, &AvatarScreen::OnOverlayClosed};
    overlay.Closed += {this, &AvatarScreen::OnOverlayClosed};
    SetInputEnabled(false);
}

void AvatarScreen::OnOverlayClosed(Tandrel::View& view) {
    // Each showing subscribes anew through WatchOverlay or the permission prompt, so the handler
    // lets go here.
    view.Closed -= {this, &AvatarScreen::OnOverlayClosed};
    if (!_leaving) SetInputEnabled(true);
}

// Highlights are cleared even when input is off; the rest runs once, since _leaving blocks a
// second press.
void AvatarScreen::OnGoBack() {
    HideAvatarButtonHighlighted();
    if (!InputEnabled() || _leaving) return;
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_Avatar),
                                      AnalyticsParameters{{"navigation", "back"}});
    // Set before the pop, so focus changes and closing overlays set off by it cannot switch input
    // on again.
    _leaving = true;
    if (Tandrel::IViewStack* stack = ParentStack()) {
        // A view on a stack has to be popped by that stack; only a view without one closes itself.
        stack->Pop(false);
    } else {
        Close(false);
    }
    LoadMenuState(MenuState::Default);
    if (AvatarRoom* room = _avatarRoom.Get()) room->Save();
}

// Hands the state to the current mode as the single entry of its argument list. Without a mode the
// request is dropped.
void AvatarScreen::LoadMenuState(MenuState state) {
    const GameController* root = GameController::Instance();
    Tandrel::ModeManager* modes = root ? root->ModeManager() : nullptr;
    if (Tandrel::Mode* mode = modes ? modes->CurrentMode() : nullptr) mode->LoadAssets(std::vector<std::any>{state});
}

void AvatarScreen::OpenSettings() {
    HideAvatarButtonHighlighted();
    if (!InputEnabled() || _leaving) return;
    GameController* root = GameController::Instance();
    Tandrel::View* settings = root ? root->GetSettingsOverlay() : nullptr;
    if (!settings) return;
    WatchOverlay(*settings);
    // Only a real SettingsOverlay reports where the player goes next; another kind of view is
    // still watched for closing.
    if (auto* overlay = dynamic_cast<UI::SettingsOverlay*>(settings))
        overlay->OnNavigateAway += {this, &AvatarScreen::SettingsOnNavigateAway};
}

// Ends the screen's timed event with the destination chosen in the settings, as leaving that way
// does not pass through OnGoBack.
void AvatarScreen::SettingsOnNavigateAway(const std::string& navigation) {
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackEndTimedEvent(std::string(UserDefines::AnalyticsKeys::Screen_Avatar),
                                      AnalyticsParameters{{"navigation", navigation}});
}

void AvatarScreen::OpenThemeSelector() {
    if (!InputEnabled() || _leaving) return;
    ShowAvatarThemeFTUX(false);
    GameController* root = GameController::Instance();
    // Written before the overlay is pushed: pressing the button is enough for the hint to stay
    // away on later visits.
    if (Tandrel::PrefsManager* prefs = root ? root->PrefsManager() : nullptr)
        prefs->SetBool(UserDefines::Keys::FTUXAvatarTheme, true);
    Tandrel::View* selector = PushOverlay(AssetPaths::UI::AvatarThemeOverlay, UIConstants::Overlays);
    if (!selector) return;
    WatchOverlay(*selector);
}

// Input is switched off after the overlay is known to exist, so a failed push leaves the screen
// usable.
void AvatarScreen::OnVIPClubPressed() {
    if (!InputEnabled() || _leaving) return;
    auto* overlay = dynamic_cast<UI::VIPCheckinOverlay*>(PushOverlay(AssetPaths::UI::VIPCheckinOverlay, UIConstants::Modals));
    if (!overlay) return;
    overlay->OnCheckinClosed += {this, &AvatarScreen::UpdateCheckinButton};
    WatchOverlay(*overlay);
}

void AvatarScreen::UpdateCheckinButton() {
    // Input comes back with the overlay's Closed, once it is really gone.
    if (UI::VIPCheckinButton* vip = _vipButton.Get()) vip->RefreshButtonState();
    // A check still running from an earlier check-in is stopped first, so only one refreshes the
    // buttons at a time.
    Engine::StopRoutine(_checkCoinsRoutine);
    _checkCoinsRoutine = Engine::StartRoutine(*this, CheckCoins(), "CheckCoins");
}

void AvatarScreen::ChangeAvatarLookAndFeel() { LoadMenuState(MenuState::GenderSelect); }

// ---- render mode ----

void AvatarScreen::ShowRenderView(bool e) {
    // The figure is shown without the interface: true hides the UI and the frame counter and
    // passes the mode to the room, false undoes all three.
    if (Engine::SceneObject* ui = _ui.Get()) ui->SetActive(!e);
    if (const GameController* root = GameController::Instance())
        if (Engine::Component* fps = root->FPSCounter()) fps->GetSceneObject().SetActive(!e);
    if (AvatarRoom* room = _avatarRoom.Get()) room->ShowRenderView(e);
}

void AvatarScreen::SetTeam(const std::string& team) {
    if (AvatarRoom* room = _avatarRoom.Get()) room->SetTeam(team);
}

// Dresses the room only. _currentCostume and the stored outfit stay as they are, unlike after a
// tap on a thumbnail.
void AvatarScreen::SetCostume(const std::string& costume) {
    if (AvatarRoom* room = _avatarRoom.Get()) room->SwapCostume(costume);
}

void AvatarScreen::SetFilename(const std::string& filename) {
    if (AvatarRoom* room = _avatarRoom.Get()) room->SetFilename(filename);
}

// ---- purchases and hints ----

void AvatarScreen::UpdateAllBuyButtons() {
    // Without a data manager the balance counts as zero. The balance is read once, so all pages
    // judge by the same amount.
    const int32_t balance = _dataManager ? _dataManager->GetCurrencyAmount() : 0;
    for (const auto& page : _costumePages) page->UpdateBuyButtons(balance);
}

void AvatarScreen::UpdateLootBoxButton() {
    Engine::Button* button = _lootBoxButton.Get();
    if (!button) return;
    // A balance equal to the price is enough. The text colour and the two cost images follow this
    // one value, so exactly one image is active when both exist.
    const bool affordable = _dataManager && _dataManager->GetCurrencyAmount() >= LOOT_BOX_PRICE;
    if (auto* text = button->GetSceneObject().GetComponentInChildren<Engine::Text>()) {
        text->SetText(std::to_string(LOOT_BOX_PRICE));
        text->SetColor(affordable ? COST_TEXT_COLOR_ACTIVE : COST_TEXT_COLOR_INACTIVE);
    }
    if (Engine::Image* active = _costImageActive.Get()) active->GetSceneObject().SetActive(affordable);
    if (Engine::Image* inactive = _costImageInactive.Get()) inactive->GetSceneObject().SetActive(!affordable);
}

// Highlight and hint go away even if the press leads no further. The coin check comes after the
// input check, so a press during another overlay opens neither the box nor the shortage notice.
void AvatarScreen::LootBoxClick() {
    HideAvatarButtonHighlighted();
    if (_inLootBoxFTUX) ShowLootBoxFTUX(false);
    if (!_dataManager || !InputEnabled() || _leaving) return;
    Engine::Button* button = _lootBoxButton.Get();
    if (_dataManager->GetCurrencyAmount() < LOOT_BOX_PRICE) {
        Engine::SceneObject* pressed = button ? &button->GetSceneObject() : nullptr;
        InsufficientCoins(_coinsCounter.Get(), pressed, pressed);
        return;
    }
    auto* lootBox = dynamic_cast<UI::LootBoxOverlay*>(PushOverlay(AssetPaths::UI::LootBoxOverlay, UIConstants::Overlays));
    if (!lootBox) return;
    lootBox->OnEquipCostume += {this, &AvatarScreen::EquipLootboxCostume};
    WatchOverlay(*lootBox);
    // _inLootBoxFTUX is still true here even though the hint is gone; it ends in
    // EquipLootboxCostume. Closing the box without equipping therefore leaves the first-time
    // guidance on for the next press.
    if (_inLootBoxFTUX) lootBox->ShowLootBoxFTUX();
}

// Shows the shortage notice with the coin counter and the pressed button as its references; the
// middle argument is not used. Input goes off before the push and must be restored on both ways
// out.
void AvatarScreen::InsufficientCoins(Engine::SceneObject* coins, Engine::SceneObject* /*avatar*/, Engine::SceneObject* button) {
    SetInputEnabled(false);
    auto* flash = dynamic_cast<UI::InsufficientCoinsOverlay*>(
        PushOverlay(AssetPaths::UI::InsufficientCoinsOverlay, UIConstants::Overlays));
    if (!flash) {
        // Nothing comes to switch input back on.
        if (!_leaving && HasFocus()) SetInputEnabled(true);
        return;
    }
    flash->SetReferences(coins, button, _currentCostume);
    // A handler of its own takes the place of WatchOverlay, because closing this notice also plays
    // the avatar's reaction.
    flash->Closed += {this, &AvatarScreen::OnInsufficientCoinsClosed};
}

void AvatarScreen::OnInsufficientCoinsClosed(Tandrel::View& view) {
    view.Closed -= {this, &AvatarScreen::OnInsufficientCoinsClosed};
    if (!_leaving) SetInputEnabled(true);
    StartAvatarAnimation("CantAffordOutfit");
}

// Buys an outfit if the coins suffice, otherwise shows the shortage notice. Both outcomes are
// tracked, while an outfit already owned returns early with neither payment nor tracking.
void AvatarScreen::PurchaseCostume(AvatarSelectorSingle& costume) {
    if (!_dataManager || !InputEnabled() || _leaving || _avatarInputBlocked) return;
    if (!costume.HasData()) return;
    // A copy, so that price and template stay fixed while the refreshes below change the
    // thumbnail.
    const std::optional<AvatarOutfitData> outfit = costume.Data();
    BlockAvatarInput();

    CostumeManager& costumes = CostumeManager::Instance();
    if (costumes.IsOutfitOwned(*outfit)) {
        // Owned already (won meanwhile, or a second tap): nothing to pay, only worn.
        RefreshCostumeList(*outfit);
        SaveCurrentCostume(*outfit);
        return;
    }
    // Decided before the charge and kept. With 300 coins and a price of 250 the balance falls to
    // 50, yet the tracking below must still report success.
    const bool affordable = _dataManager->GetCurrencyAmount() >= outfit->Cost;
    if (!affordable) {
        Engine::Button* buy = costume.BuyButton();
        Engine::SceneObject* pressed = buy ? &buy->GetSceneObject() : nullptr;
        InsufficientCoins(_coinsCounter.Get(), pressed, pressed);
    } else {
        {
            // The price, the outfit and the worn costume reach storage together, at once.
            std::optional<Tandrel::PrefsManager::SaveBatch> together;
            if (GameController* root = GameController::Instance(); root && root->PrefsManager())
                together.emplace(*root->PrefsManager());
            // Capped at zero so that a purchase can never add coins: a price of 250 gives -250, a
            // price of -50 would give 50 and becomes 0.
            _dataManager->AdjustCurrencyAmount(std::min(-outfit->Cost, 0));
            // Must come before RefreshCostumeList, which asks CostumeManager for the owned outfits
            // again.
            costumes.AddAvatarOutfitToOwned(costume.CostumeID());
            RefreshCostumeList(*outfit);
            SaveCurrentCostume(*outfit);
        }
        // Runs outside the block above, after the batch object has been destroyed.
        UpdateLootBoxButton();
        UpdateAllBuyButtons();
        costume.AnimateUp();
        costume.SetupPuff();
        StartAvatarAnimation("DirectPurchase");
    }
    if (AnalyticsManager* analytics = Analytics())
        analytics->TrackAction(std::string(UserDefines::AnalyticsKeys::Avatar_Purchase),
                               AnalyticsParameters{{"item", outfit->Template},
                                                   {"success", affordable ? "True" : "False"},
                                                   {"price", std::to_string(outfit->Cost)}});
}

// Returns the first thumbnail showing the outfit, searching from page 0. The index is written only
// on success, so callers set their own default.
AvatarSelectorSingle* AvatarScreen::FindSelector(const AvatarOutfitData& data, int* pageIndex) const {
    for (int i = 0; i < PageCount(); ++i) {
        if (AvatarSelectorSingle* selector = _costumePages[static_cast<size_t>(i)]->GetSelector(data)) {
            if (pageIndex) *pageIndex = i;
            return selector;
        }
    }
    return nullptr;
}

// Reads the lists again and moves to the outfit's page to mark it as bought. The pages are not
// spawned again, so the thumbnail keeps its place even though the lists now order it differently.
void AvatarScreen::RefreshCostumeList(const AvatarOutfitData& data) {
    UpdateCostumeList();
    UpdateLootBoxButton();
    UpdateAllBuyButtons();
    int page = -1;
    if (AvatarSelectorSingle* selector = FindSelector(data, &page)) {
        MoveToPage(page);
        // Comes after the general button update, so the purchased look is the last one applied.
        selector->SetPurchased();
    }
}

// Wears an outfit won from a loot box: marks and selects its thumbnail, saves it and dresses the
// room. If no page holds the outfit, only the steps on the thumbnail are skipped.
void AvatarScreen::EquipLootboxCostume(const AvatarOutfitData& data) {
    RefreshCostumeList(data);
    AvatarSelectorSingle* thumbnail = FindSelector(data, nullptr);
    if (thumbnail) {
        thumbnail->SetNew();
        AvatarSelectorSingle* previous = _selectedCostume.Get();
        if (previous && previous != thumbnail) previous->DeselectCostume();
        // When the won outfit is already selected, null is passed as the old thumbnail. Otherwise
        // the idle pose two frames later would undo the raised arms of the same thumbnail.
        Engine::StartRoutine(*this, CycleSelectedCostumeAnimation(thumbnail, previous != thumbnail ? previous : nullptr),
                             "CycleSelected");
        _selectedCostume = thumbnail;
        thumbnail->selected = true;
    }
    const UserDefines::Gender gender = _dataManager ? _dataManager->GetAvatarGender() : UserDefines::Gender::Generic;
    _currentCostume = fmt::format("{0}_{1}", data.Template, GenderSuffix(gender));
    SaveCurrentCostume(data);
    if (thumbnail) thumbnail->AnimateUp();
    ApplyRoomCostume();
    if (Engine::SceneObject* callout = _lootboxCallout.Get()) callout->SetActive(false);

    Engine::DelayedCalls& calls = GetScene().Service<Engine::DelayedCalls>();
    // The first win ends the loot box guidance and brings up the theme hint that OnViewStart did
    // not schedule for new players.
    if (_inLootBoxFTUX) {
        _inLootBoxFTUX = false;
        calls.Invoke(*this, "ThemeHint", [this] { ShowAvatarThemeFTUX(true); }, THEME_HINT_AFTER_LOOTBOX_SECONDS);
    }
    calls.Invoke(*this, "LootboxReward", [this] { StartAvatarAnimation("LootboxReward"); }, LOOTBOX_REWARD_DELAY_SECONDS);
}

void AvatarScreen::ShowLootBoxFTUX(bool visible) {
    if (Engine::SceneObject* callout = _lootboxCallout.Get()) callout->SetActive(visible);
    if (visible) {
        // The hint arrives by a delayed call, so the player may have pressed back in the meantime;
        // no overlay is pushed then.
        if (_leaving) return;
        auto* hint = dynamic_cast<FTUXGenericOverlay*>(PushOverlay(AssetPaths::UI::FTUXGenericOverlay, UIConstants::Overlays));
        if (!hint) return;
        _lootboxFTUX = hint;
        std::vector<Engine::SceneObject*> lifted;
        for (const auto& ref : _ftuxLootboxHighlightObjects)
            if (Engine::SceneObject* o = ref.Get()) lifted.push_back(o);
        hint->SetCallOutObjects(lifted);
        return;
    }
    if (FTUXGenericOverlay* hint = _lootboxFTUX.Get()) {
        // The lifted objects are released while the hint still exists, and only then is it popped.
        hint->HideCalloutObjects();
        if (Tandrel::IViewStack* stack = hint->ParentStack()) stack->Pop(true);
    }
    // Cleared even when there was no hint, so hiding twice does no harm.
    _lootboxFTUX = nullptr;
}

void AvatarScreen::ShowAvatarThemeFTUX(bool visible) {
    if (Engine::SceneObject* callout = _avatarThemeCallout.Get()) callout->SetActive(visible);
}

void AvatarScreen::IncrementCurrency() {
    const auto* application = GetScene().FindService<Engine::Application>();
    // The build is checked again here, so the method adds no coins in a release build whoever
    // calls it.
    if (!application || !application->IsDevelopmentBuild() || !_dataManager) return;
    _dataManager->AdjustCurrencyAmount(LOOT_BOX_PRICE);
    UpdateLootBoxButton();
    UpdateAllBuyButtons();
}

Engine::Routine AvatarScreen::CheckCoins() {
    float elapsed = 0.0f;
    // Refreshes prices and buttons each frame for CHECK_COINS_SECONDS, so coins credited shortly
    // after a check-in show up without another press. The body runs before the test, which
    // guarantees one refresh at least.
    do {
        UpdateAllBuyButtons();
        UpdateLootBoxButton();
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    } while (elapsed < CHECK_COINS_SECONDS);
}

// ---- screenshot ----

void AvatarScreen::OnScreenshotPressed() {
    AvatarScreenshot* shots = _avSS.Get();
    if (!InputEnabled() || _leaving || !shots) return;
    // Off until the preview or the permission prompt has closed, so a second press cannot start
    // another capture.
    SetInputEnabled(false);
    if (shots->HasStoragePermission()) {
        shots->StartScreenCapture();
        return;
    }
    auto* prompt = dynamic_cast<UI::RequestPermissionOverlay*>(
        PushOverlay(AssetPaths::UI::RequestPermissionOverlay, UIConstants::Overlays));
    if (!prompt) {
        if (HasFocus()) SetInputEnabled(true);
        return;
    }
    prompt->OnButtonPressed += {this, &AvatarScreen::OnPermissionAnswered};
    // Input is already off, so the closing handler is attached directly and WatchOverlay is not
    // needed.
    prompt->Closed += {this, &AvatarScreen::OnOverlayClosed};
}

void AvatarScreen::OnPermissionAnswered(bool accepted) {
    // A refusal needs no action here: the prompt's Closed event gives input back.
    if (accepted) AskForDroidPermissions();
}

void AvatarScreen::AskForDroidPermissions() {
    // Saving a picture needs the storage permission only; the camera is never used here. A grant
    // starts the capture half a second later.
    if (AvatarScreenshot* shots = _avSS.Get()) shots->RequestStoragePermission();
}

void AvatarScreen::RequestPermissions() { AskForDroidPermissions(); }

Engine::Routine AvatarScreen::DelayedTransition() {
    co_await Engine::WaitSeconds(AvatarScreenshot::PERMISSION_CAPTURE_DELAY);
    AvatarScreenshot* shots = _avSS.Get();
    // Everything is checked again after the wait, since the permission may be missing or the
    // player may have left by then.
    if (!shots || !shots->HasStoragePermission() || _leaving) co_return;
    SetInputEnabled(false);
    shots->StartScreenCapture();
}

void AvatarScreen::OnScreenshotCaptured(const std::shared_ptr<Engine::Texture2D>& texture) {
    // Comes at the end of a capture with input still off. WatchOverlay keeps it off while the
    // preview is open and returns it on closing.
    auto* preview = dynamic_cast<AvatarScreenshotOverlay*>(
        PushOverlay(AssetPaths::UI::AvatarScreenshotOverlay, UIConstants::Overlays));
    if (!preview) {
        // The picture was taken but cannot be shown; nothing else would give input back.
        if (!_leaving && HasFocus()) SetInputEnabled(true);
        return;
    }
    preview->SetDisplayImage(texture);
    preview->OnSaveSelected += {this, &AvatarScreen::OnSaveScreenshot};
    WatchOverlay(*preview);
}

void AvatarScreen::OnSaveScreenshot(AvatarScreenshotOverlay& overlay) {
    AvatarScreenshot* shots = _avSS.Get();
    // False both when writing fails and when there is no screenshot component, so the overlay gets
    // an answer in either case.
    const bool written = shots && shots->SaveLastScreenshot();
    if (shots) shots->RefreshDeviceGallery();
    overlay.ShowSaveResult(written);
}

} // namespace Zorvex::Project

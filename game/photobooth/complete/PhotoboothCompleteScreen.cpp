/*
 * Shows a finished creation, copies it into the pictures folder and runs the reward sequence.
 * SetParts comes first, OnViewCreate then wires the button and hides the error element, and Init
 * does the work: read, show, copy, then start the DelayedBannerShow routine. A failed read or copy
 * ends in ShowError, whose _failed flag also keeps the restart button from closing an analytics
 * event that was not opened. _photoPath stays empty until a copy is written, and that switches the
 * media scans off.
 */
#include "game/photobooth/complete/PhotoboothCompleteScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/PlatformService.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineWait.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTween.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "framework/ui/IViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/constants/Actions.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/shell/GameController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace Zorvex::Project {

namespace {

constexpr std::string_view ClassTag = "[PhotoboothCompleteScreen]";
// A creation is one screen picture; anything far larger is not one.
constexpr uintmax_t MaxCreationBytes = uintmax_t{64} * 1024 * 1024;

// Reads the whole file, or gives nothing when the path is empty, is not a regular file, has no
// bytes, is above the limit or cannot be read to its end. The size is checked before the buffer is
// allocated, so an oversized file costs no memory; one of exactly 64 MiB still passes.
std::optional<std::vector<uint8_t>> ReadCreation(const std::string& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > MaxCreationBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

// The number in "PhotoboothFinal_<n>.png"; none for any other name.
std::optional<int> PictureNumber(const std::string& name) {
    constexpr std::string_view prefix = PhotoboothCompleteScreen::FilePrefix;
    // The 4 is the length of ".png", so at least one character must remain for the number.
    if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".png")) return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - 4;
    int number = 0;
    const auto [end, parsed] = std::from_chars(first, last, number);
    // The digits must fill the whole gap: "PhotoboothFinal_12.png" gives 12, while "12a" stops
    // early, "-3" is negative and a number too large for int reports an error, so all three give
    // none.
    if (parsed != std::errc() || end != last || number < 0) return std::nullopt;
    return number;
}

// Changes only the alpha and keeps the shadow's colour; a missing shadow is skipped.
void SetShadowAlpha(Engine::Shadow* shadow, float alpha) {
    if (!shadow) return;
    Engine::Color color = shadow->EffectColor();
    color.a = alpha;
    shadow->SetEffectColor(color);
}

} // namespace

// Has to run before OnViewCreate, which reads the button, the coin text and the amount from these
// fields.
void PhotoboothCompleteScreen::SetParts(const Parts& parts) {
    _restartFlowButton = parts.restartFlowButton;
    _banner = parts.banner;
    _bannerText = parts.bannerText;
    _bannerCanvasGroup = parts.bannerCanvasGroup;
    _bonusCoinsObject = parts.bonusCoinsObject;
    _coinsToAddText = parts.coinsToAddText;
    _coinsOnCompletePhoto = parts.coinsOnCompletePhoto;
    _coinShadow = parts.coinShadow;
    _textShadow = parts.textShadow;
    _photo = parts.photo;
    _errorObject = parts.errorObject;
    _errorText = parts.errorText;
}

int PhotoboothCompleteScreen::HighestPictureNumber(const std::filesystem::path& folder) {
    int highest = 0;
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop ends
    // and the highest number found so far is returned. Numbers are compared as integers, so 12
    // beats 9, and gaps are not filled.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (const auto number = PictureNumber(it->path().filename().string())) highest = std::max(highest, *number);
    return highest;
}

// Must come before Init, because it hides the error element that a failing Init shows.
void PhotoboothCompleteScreen::OnViewCreate() {
    if (Engine::Button* b = _restartFlowButton.Get())
        b->OnClick().AddListener({this, &PhotoboothCompleteScreen::OnRestartFlowButtonClicked});
    if (Engine::Text* text = _coinsToAddText.Get()) text->SetText(fmt::format("+{}", _coinsOnCompletePhoto));
    if (Engine::SceneObject* error = _errorObject.Get()) error->SetActive(false);
}

void PhotoboothCompleteScreen::OnViewDestroy() {
    if (Engine::Button* b = _restartFlowButton.Get())
        b->OnClick().RemoveListener({this, &PhotoboothCompleteScreen::OnRestartFlowButtonClicked});
    // A last scan request as the screen goes away; it does nothing if no copy was written.
    RefreshAndroidGallery();
}

void PhotoboothCompleteScreen::OnApplicationPause(bool paused) {
    if (paused) RefreshAndroidGallery();
}

// The order matters: the picture is shown before the copy is tried, so a failed copy still leaves
// it in the frame. Either error returns before the analytics event and the routine start, so no
// banner plays and no reward is scheduled.
void PhotoboothCompleteScreen::Init(const std::string& path, int stickers, int imageNumber) {
    _stickerCount = stickers;
    Engine::Scene& scene = GetScene();
    const auto bytes = ReadCreation(path);
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, "PhotoboothCreation");
    if (!bytes || !texture->LoadImage(*bytes)) {
        ShowError(fmt::format("{}Init- No creation could be read at {}.", ClassTag, path));
        return;
    }
    auto sprite = Engine::Sprite::CreateWhole(texture, {0.0f, 0.0f});
    // The -1 ratio plays no part here, since with a sprite the updater uses the sprite's own
    // aspect.
    if (PhotoboothCustomPhotoUpdater* photo = _photo.Get()) photo->Init(sprite, true, -1.0f);

    // Without the permission only the copy is skipped: _photoPath stays empty, and the banner and
    // reward still follow.
    if (Engine::PlatformService<Engine::IPermissions>(scene).IsGranted(Engine::Permission::Storage)) {
        Engine::IPicturesFolder& pictures = Engine::PlatformService<Engine::IPicturesFolder>(scene);
        const std::filesystem::path folder = pictures.Folder();
        // Above every picture already there, so none is ever replaced.
        const int highest = GetPhotoboothCreationCount();
        // If the highest number is 12, this picture becomes 13. If none is found, imageNumber is
        // used, but at least 1; the loop below then steps past names already taken, which also
        // covers a folder that could not be listed.
        int number = highest > 0 ? highest + 1 : std::max(imageNumber, 1);
        std::error_code error;
        while (!folder.empty() && std::filesystem::exists(folder / fmt::format(fmt::runtime(FILE_NAME), number), error)) ++number;
        const std::string name = fmt::format(fmt::runtime(FILE_NAME), number);
        if (folder.empty() || !pictures.Write(name, *bytes)) {
            ShowError(fmt::format("{}{}could not write {} into the pictures folder '{}'.", ClassTag, CopyErrorMessage, name,
                                  folder.string()));
            return;
        }
        _photoPath = (folder / name).string();
        RefreshAndroidGallery();
    } else {
        Engine::Log::Warning(fmt::format("{}Init- No storage permission; the creation stays out of the pictures.", ClassTag));
    }

    // OnRestartFlowButtonClicked ends this event under the same name, so the two constants have to
    // stay the same.
    if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
        analytics->TrackTimedEvent(std::string(Actions::Photobooth_Event_Photobooth_SavePhoto));
    (void)Engine::StartRoutine(*this, DelayedBannerShow(), "DelayedBannerShow");
}

// Gives the highest number in use, not how many files there are: a folder with only number 12
// yields 12. Without a folder it is 0.
int PhotoboothCompleteScreen::GetPhotoboothCreationCount() const {
    const Engine::IPicturesFolder& pictures = Engine::PlatformService<Engine::IPicturesFolder>(GetScene());
    const std::filesystem::path folder = pictures.Folder();
    return folder.empty() ? 0 : HighestPictureNumber(folder);
}

void PhotoboothCompleteScreen::RefreshAndroidGallery() {
    if (_photoPath.empty()) return;
    Engine::PlatformService<Engine::IPicturesFolder>(GetScene()).ScanMedia();
    Engine::Log::Info("SCAN: " + _photoPath);
}

// Marks the screen as failed for good, as nothing resets the flag, and swaps the banner and coins
// for the error element.
void PhotoboothCompleteScreen::ShowError(const std::string& message) {
    // Nothing was saved: no copy, no scan, no reward.
    _failed = true;
    Engine::Log::Error(message);
    if (Engine::SceneObject* error = _errorObject.Get()) error->SetActive(true);
    if (Engine::SceneObject* banner = _banner.Get()) banner->SetActive(false);
    if (Engine::CanvasGroup* coins = _bonusCoinsObject.Get()) coins->GetSceneObject().SetActive(false);
}

// Plays the sequence in timed steps, counted from its start: photo at 0.3 s, banner at 1.8, its
// text at 2.3, banner fade at 3.8, coins at 4.0 and their fade at 5.9. The refs are looked up when
// their step comes, because a widget may be gone after a wait.
Engine::Routine PhotoboothCompleteScreen::DelayedBannerShow() {
    Engine::Scene& scene = GetScene();
    // The reward belongs to the scene, not to this screen: it is paid even when the player has
    // left by then, through the data manager of that moment.
    const int32_t reward = _coinsOnCompletePhoto;
    // Scheduled before the first wait, so leaving early cannot skip it. The lambda captures the
    // amount by value and not this, which may no longer exist when it runs.
    _rewardScheduled = Engine::InvokeDetached(scene, RewardCallName, [reward] {
        const GameController* root = GameController::Instance();
        if (DataManager* data = root ? root->DataManager() : nullptr) {
            data->AdjustCurrencyAmount(reward);
        } else {
            Engine::Log::Warning("[PhotoboothCompleteScreen]Reward- No data manager; the reward is not paid.");
        }
    }, RewardDelaySeconds);
    Engine::Tweens& tweens = scene.Service<Engine::Tweens>();
    co_await Engine::WaitSeconds(0.3);

    RefreshAndroidGallery();
    if (PhotoboothCustomPhotoUpdater* photo = _photo.Get()) {
        Engine::SceneObject& frame = photo->GetSceneObject();
        // Set to zero only now, just before the tween, so the photo stands at its normal size for
        // the first 0.3 s and then pops in again.
        frame.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        tweens.Scale(frame, {1.0f, 1.0f, 1.0f}, 0.55f).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::WaitSeconds(1.5);

    if (Engine::SceneObject* banner = _banner.Get()) {
        banner->SetActive(true);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&banner->GetTransform()))
            Engine::RectTween::AnchoredMoveY(*rect, 0.0f, 0.5f).SetEase(Engine::Ease::OutBack);
    }
    // As long as the banner's slide, so the text starts to grow when the banner has arrived.
    co_await Engine::WaitSeconds(0.5);

    if (Engine::RectTransform* text = _bannerText.Get()) {
        text->SetLocalScale({0.0f, 0.0f, 1.0f});
        tweens.Scale(text->GetSceneObject(), {1.0f, 1.0f, 1.0f}, 0.5f).SetEase(Engine::Ease::OutElastic);
    }
    co_await Engine::WaitSeconds(1.5);

    if (Engine::CanvasGroup* group = _bannerCanvasGroup.Get()) {
        group->SetAlpha(1.0f);
        // The callback holds its own ref instead of this, so it can find out whether the banner is
        // still there.
        const Engine::Ref<Engine::SceneObject> banner = _banner;
        tweens.Alpha(*group, 0.0f, 0.3f).OnComplete([banner] {
            if (Engine::SceneObject* b = banner.Get()) b->SetActive(false);
        });
    }
    // Shorter than the 0.3 s fade, so the coins appear while the banner is in its last 0.1 s.
    co_await Engine::WaitSeconds(0.2);

    Engine::CanvasGroup* coins = _bonusCoinsObject.Get();
    // Without a coin element only the animation ends here; the reward was scheduled at the start.
    if (!coins) co_return;
    Engine::SceneObject& element = coins->GetSceneObject();
    element.SetActive(true);
    coins->SetAlpha(0.0f);
    tweens.Alpha(*coins, 1.0f, 0.2f);
    const Engine::Ref<Engine::Shadow> coinShadow = _coinShadow;
    const Engine::Ref<Engine::Shadow> textShadow = _textShadow;
    // Fades both shadows as one value, and is used again below in the other direction. It captures
    // refs, so a shadow that has gone is skipped.
    auto shadows = [coinShadow, textShadow](float alpha) {
        SetShadowAlpha(coinShadow.Get(), alpha);
        SetShadowAlpha(textShadow.Get(), alpha);
    };
    tweens.Value(*this, 0.0f, 0.2f, 0.2f, shadows);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&element.GetTransform()))
        Engine::RectTween::AnchoredMove(*rect, {0.0f, 0.0f}, 1.0f).SetDelay(0.1f);
    // 1.1 is the move's 0.1 s delay plus its 1.0 s run, and 0.8 is how long the coins rest at the
    // top. A change to the move has to be carried over here.
    co_await Engine::WaitSeconds(1.1 + 0.8);
    // Faded out where it arrived, then put away.
    const Engine::Ref<Engine::CanvasGroup> coinsRef(coins);
    if (Engine::CanvasGroup* group = coinsRef.Get()) {
        tweens.Alpha(*group, 0.0f, 0.2f).OnComplete([coinsRef] {
            if (Engine::CanvasGroup* g = coinsRef.Get()) g->GetSceneObject().SetActive(false);
        });
        tweens.Value(*this, 0.2f, 0.0f, 0.2f, shadows);
    }
}

void PhotoboothCompleteScreen::OnRestartFlowButtonClicked() {
    // Drops further taps once a restart is under way. The flag is cleared only when there is no
    // screen to open, so the player can try again; after a push it stays set.
    if (_restarting) return;
    _restarting = true;
    // On a failed screen the timed event was not started, so there is none to end.
    if (!_failed) {
        if (AnalyticsManager* analytics = AnalyticsManager::getInstance())
            analytics->TrackEndTimedEvent(std::string(Actions::Photobooth_Event_Photobooth_SavePhoto),
                                          AnalyticsParameters{{"number_of_stickers", std::to_string(_stickerCount)}});
    }
    const GameController* root = GameController::Instance();
    Tandrel::ViewStackManager* views = root ? root->ViewManager() : nullptr;
    Tandrel::IViewStack* screens = views ? (*views)[UIConstants::Screens] : nullptr;
    const Engine::TemplatePtr start = root ? root->GetAsset<Engine::Template>(AssetPaths::UI::PhotoboothScreen) : nullptr;
    if (!screens || !start) {
        Engine::Log::Warning(fmt::format("{}OnRestartFlowButtonClicked- No start screen to go back to.", ClassTag));
        _restarting = false;
        return;
    }
    screens->Push(start);
}

} // namespace Zorvex::Project

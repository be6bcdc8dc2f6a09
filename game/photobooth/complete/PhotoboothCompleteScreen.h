#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/ui/View.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
class Shadow;
class Text;
}

namespace Zorvex::Project {

class PhotoboothCustomPhotoUpdater;

// The last step of the photo booth: shows the saved creation in its frame, copies it into the
// device's pictures folder under a number no picture there has, asks for a media scan, plays the
// banner and the bonus coins and pays the reward 4.8 s after it opened. A creation that is missing
// or cannot be copied shows the error element instead and pays nothing. Restart opens a new start
// screen.
class PhotoboothCompleteScreen final : public Tandrel::View {
public:
    static constexpr std::string_view FILE_NAME = "PhotoboothFinal_{0}.png";
    static constexpr std::string_view FilePrefix = "PhotoboothFinal_";
    static constexpr double RewardDelaySeconds = 4.8;
    // The name of the detached reward call (it outlives the screen).
    static constexpr std::string_view RewardCallName = "PhotoboothCreationReward";
    static constexpr std::string_view CopyErrorMessage = "There was an error moving the file: ";

    struct Parts {
        Engine::Button* restartFlowButton = nullptr;
        Engine::SceneObject* banner = nullptr;
        Engine::RectTransform* bannerText = nullptr;
        Engine::CanvasGroup* bannerCanvasGroup = nullptr;
        Engine::CanvasGroup* bonusCoinsObject = nullptr;
        Engine::Text* coinsToAddText = nullptr;
        int32_t coinsOnCompletePhoto = 5;
        Engine::Shadow* coinShadow = nullptr;
        Engine::Shadow* textShadow = nullptr;
        PhotoboothCustomPhotoUpdater* photo = nullptr;
        // Shown (with its text) when the creation is missing or its copy could not be written.
        Engine::SceneObject* errorObject = nullptr;
        Engine::Text* errorText = nullptr;
    };
    void SetParts(const Parts& parts);

    // The highest n of the "PhotoboothFinal_<n>.png" files in `folder`; 0 when there are none or
    // the folder is missing.
    static int HighestPictureNumber(const std::filesystem::path& folder);

    // Called by the sticker editor right after the push.
    void Init(const std::string& path, int stickers, int imageNumber);
    void OnRestartFlowButtonClicked();

    // What Init did, for whoever watches the screen.
    const std::string& PhotoPath() const { return _photoPath; }
    int StickerCount() const { return _stickerCount; }
    bool Failed() const { return _failed; }
    bool RewardScheduled() const { return _rewardScheduled; }
    int32_t Reward() const { return _coinsOnCompletePhoto; }

    void OnViewCreate() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
    void OnApplicationPause(bool paused) override;

private:
    int GetPhotoboothCreationCount() const;
    void RefreshAndroidGallery();
    void ShowError(const std::string& message);
    Engine::Routine DelayedBannerShow();

    Engine::Ref<Engine::Button> _restartFlowButton;
    Engine::Ref<Engine::SceneObject> _banner;
    Engine::Ref<Engine::RectTransform> _bannerText;
    Engine::Ref<Engine::CanvasGroup> _bannerCanvasGroup;
    Engine::Ref<Engine::CanvasGroup> _bonusCoinsObject;
    Engine::Ref<Engine::Text> _coinsToAddText;
    int32_t _coinsOnCompletePhoto = 5;
    Engine::Ref<Engine::Shadow> _coinShadow;
    Engine::Ref<Engine::Shadow> _textShadow;
    Engine::Ref<PhotoboothCustomPhotoUpdater> _photo;
    Engine::Ref<Engine::SceneObject> _errorObject;
    Engine::Ref<Engine::Text> _errorText;

    int _stickerCount = 0;
    std::string _photoPath;
    bool _failed = false;
    bool _rewardScheduled = false;
    bool _restarting = false;
};

} // namespace Zorvex::Project

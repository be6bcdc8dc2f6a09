#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"
#include "game/shell/IMenuScreenInit.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Routine;
class SceneObject;
class Sprite;
class Texture2D;
}

namespace Zorvex::Project {

// The photo booth's first screen ("UI/Screens/PhotoboothScreen"): a shuffling stack of the three
// newest creations and the camera, album and home buttons. Entered from the menu it turns the
// screen to portrait; home (and camera without the camera permission) leaves the booth and gives
// the game back both landscapes.
class PhotoboothRootMenuScreen : public Tandrel::View, public IMenuScreenInit {
public:
    static constexpr int PhotoCount = 3;
    static constexpr glm::vec2 PortraitResolution{1536.0f, 2048.0f};
    static constexpr glm::vec2 LandscapeResolution{2048.0f, 1536.0f};
    static constexpr std::string_view CreationPrefix = "PhotoboothFinal_";
    static constexpr std::string_view CreationExtension = ".png";
    static constexpr glm::vec3 CardStart{1500.0f, 0.0f, 0.0f};
    static constexpr std::array<float, PhotoCount> SlideInTargets{0.0f, 40.0f, 80.0f};
    static constexpr glm::vec3 ShuffleOut{-600.0f, 100.0f, 0.0f};
    static constexpr std::array<glm::vec3, PhotoCount> StackPositions{
        glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(40.0f, -40.0f, 0.0f), glm::vec3(80.0f, -80.0f, 0.0f)};
    static constexpr std::string_view AlbumFailedMessage = "That picture cannot be used. Please pick another one.";
    // No picture within the image limits takes more bytes than this, even stored uncompressed.
    static constexpr uintmax_t MaxAlbumFileBytes = uintmax_t{160} * 1024 * 1024;

    // Template settings.
    void SetButtons(Engine::Button* home, Engine::Button* camera, Engine::Button* album) {
        _homeButton = home;
        _cameraButton = camera;
        _albumButton = album;
    }
    void SetBackgroundSprite(std::shared_ptr<Engine::Sprite> sprite) { _bgSprite = std::move(sprite); }
    // Says why an album picture could not be used; hidden otherwise.
    void SetMessageText(Engine::Text* text) { _message = text; }
    // The cards (index 0 on top) and their frames, in the same order. The cards are the only
    // children of one stack object, drawn in sibling order.
    void SetPhotos(const std::array<Engine::SceneObject*, PhotoCount>& cards,
                   const std::array<PhotoboothCustomPhotoUpdater*, PhotoCount>& frames);

    Engine::Button* HomeButton() const { return _homeButton.Get(); }
    Engine::Button* CameraButton() const { return _cameraButton.Get(); }
    Engine::Button* AlbumButton() const { return _albumButton.Get(); }
    Engine::SceneObject* Photo(int index) const;
    PhotoboothCustomPhotoUpdater* PhotoImage(int index) const;
    PortraitBackgroundScreen* BackgroundScreen() const { return _bgScreen.Get(); }
    // 1 at the back to 3 in front.
    static int DrawingOrder(const Engine::SceneObject& card);
    Engine::Text* MessageText() const { return _message.Get(); }

    // Called by the menu mode right after the push: portrait.
    void Init() override;
    // true: portrait at 1536 x 2048 matched on width; false: back to turning between both
    // landscapes at 2048 x 1536 matched on height.
    void CanvasSetup(bool initialSetup);

    // The number of a creation file name ("PhotoboothFinal_12.png" gives 12); none for any other name.
    static std::optional<int> CreationNumber(std::string_view fileName);
    // The creations in the folder, newest (highest number) first.
    static std::vector<std::filesystem::path> GetListOfPhotoboothScreenshots(const std::filesystem::path& folder);
    // ... in the app's data folder.
    std::vector<std::filesystem::path> GetListOfPhotoboothScreenshots() const;
    void LoadUserImages();
    void ButtonEnabler(bool e);

    void OnHomeClicked();
    void OnCameraClicked();
    void OnAlbumClicked();
    void OnImageSelectedCallback(const std::string& path);
    void OnAlbumCancelled();
    // The picked picture as a sprite (pivot at its lower-left corner); none (logged) when the file
    // is too large for any allowed picture, cannot be read, or is not a picture within the limits.
    static std::shared_ptr<Engine::Sprite> LoadAlbumPicture(const std::filesystem::path& path);
    void OnSlideInComplete();

    void OnViewCreate() override;
    void OnViewStart() override;
    void OnViewDestroy() override;
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

private:
    Engine::Routine PhotoSlideIn();
    Engine::Routine ShufflePhotos();
    Engine::Routine DelayedScreenChange(std::shared_ptr<Engine::Sprite> sprite);
    void SubscribeAlbum(bool subscribe);
    void ShowMessage(bool show);
    static void SetDrawingOrders(const std::array<Engine::SceneObject*, PhotoCount>& cards, const std::array<int, PhotoCount>& orders);
    void StopShuffle();

    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _cameraButton;
    Engine::Ref<Engine::Button> _albumButton;
    std::shared_ptr<Engine::Sprite> _bgSprite;
    std::array<Engine::Ref<Engine::SceneObject>, PhotoCount> _photos;
    std::array<Engine::Ref<PhotoboothCustomPhotoUpdater>, PhotoCount> _photoImages;
    Engine::Ref<PortraitBackgroundScreen> _bgScreen;
    Engine::Ref<Engine::CanvasScaler> _scaler;
    Engine::Ref<Engine::Text> _message;
    Engine::RoutineHandle _shuffle;
    // The shuffle's own order of the cards; _photos keeps the template's.
    std::array<Engine::Ref<Engine::SceneObject>, PhotoCount> _shuffleOrder;
    bool _albumSubscribed = false;
};

} // namespace Zorvex::Project

#include "game/photobooth/start/PhotoboothRootMenuScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "game/photobooth/start/PhotoboothCustomPhotoUpdater.h"
#include "game/photobooth/start/PortraitBackgroundScreen.h"

namespace Zorvex::Project {

void PhotoboothRootMenuScreen::SetPhotos(const std::array<Engine::SceneObject*, PhotoCount>& cards,
                                         const std::array<PhotoboothCustomPhotoUpdater*, PhotoCount>& frames) {
    for (int i = 0; i < PhotoCount; ++i) {
        _photos[static_cast<size_t>(i)] = cards[static_cast<size_t>(i)];
        _photoImages[static_cast<size_t>(i)] = frames[static_cast<size_t>(i)];
    }
}

Engine::SceneObject* PhotoboothRootMenuScreen::Photo(int index) const {
    return index >= 0 && index < PhotoCount ? _photos[static_cast<size_t>(index)].Get() : nullptr;
}

PhotoboothCustomPhotoUpdater* PhotoboothRootMenuScreen::PhotoImage(int index) const {
    return index >= 0 && index < PhotoCount ? _photoImages[static_cast<size_t>(index)].Get() : nullptr;
}

void PhotoboothRootMenuScreen::Init() {}
void PhotoboothRootMenuScreen::CanvasSetup(bool) {}
std::optional<int> PhotoboothRootMenuScreen::CreationNumber(std::string_view) { return std::nullopt; }
std::vector<std::filesystem::path> PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots(const std::filesystem::path&) {
    return {};
}
std::vector<std::filesystem::path> PhotoboothRootMenuScreen::GetListOfPhotoboothScreenshots() const { return {}; }
void PhotoboothRootMenuScreen::LoadUserImages() {}
void PhotoboothRootMenuScreen::ButtonEnabler(bool) {}
void PhotoboothRootMenuScreen::OnHomeClicked() {}
void PhotoboothRootMenuScreen::OnCameraClicked() {}
void PhotoboothRootMenuScreen::OnAlbumClicked() {}
void PhotoboothRootMenuScreen::OnImageSelectedCallback(const std::string&) {}
void PhotoboothRootMenuScreen::OnAlbumCancelled() {}
void PhotoboothRootMenuScreen::OnSlideInComplete() {}
void PhotoboothRootMenuScreen::OnViewCreate() {}
void PhotoboothRootMenuScreen::OnViewStart() {}
void PhotoboothRootMenuScreen::OnViewDestroy() {}

} // namespace Zorvex::Project

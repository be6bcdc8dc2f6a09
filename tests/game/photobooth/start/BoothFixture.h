#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/image/Crc32.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/platform/ICameraDevice.h"
#include "engine/platform/IPermissions.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedAlbumPicker.h"
#include "engine/platform/ScriptedCameraDevice.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/platform/ScriptedPicturesFolder.h"
#include "game/data/constants/MenuState.h"
#include "game/photobooth/capture/PhotoboothCameraSelectScreen.h"
#include "game/photobooth/start/PhotoboothRootMenuScreen.h"
#include "game/photobooth/start/templates/PhotoboothStartBuilders.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BoothTesting {

using namespace Zorvex::Project;

// A device's cameras as the booth tests need them: the scripted cameras, whose preview starts in
// the frame after it was asked for, and whose photos arrive in the next frame as a generated
// picture (a horizontal colour ramp, so a stretched or cropped picture shows) of the set size.
class BoothCamera final : public Engine::ICameraDevice {
public:
    explicit BoothCamera(std::vector<Engine::CameraInfo> cameras) : _cameras(std::move(cameras)) {}

    int CameraCount() const override { return _cameras.CameraCount(); }
    const Engine::CameraInfo* Info(int index) const override { return _cameras.Info(index); }
    int CurrentCamera() const override { return _cameras.CurrentCamera(); }
    bool SetCurrentCamera(int index) override { return _cameras.SetCurrentCamera(index); }
    Engine::FlashMode GetFlashMode() const override { return _cameras.GetFlashMode(); }
    void SetFlashMode(Engine::FlashMode mode) override { _cameras.SetFlashMode(mode); }
    Engine::CameraResolution PhotoResolution() const override { return _cameras.PhotoResolution(); }
    void SetPhotoResolution(Engine::CameraResolution r) override { _cameras.SetPhotoResolution(r); }
    Engine::CameraResolution PreviewResolution() const override { return _cameras.PreviewResolution(); }
    void SetPreviewResolution(Engine::CameraResolution r) override { _cameras.SetPreviewResolution(r); }
    void StartPreview() override { _cameras.StartPreview(); }
    void PausePreview() override { _cameras.PausePreview(); }
    void Release() override { _cameras.Release(); }
    bool IsPreviewing() const override { return _cameras.IsPreviewing(); }
    const Engine::Texture2D* PreviewTexture() const override { return _cameras.PreviewTexture(); }
    void TakePhoto(PhotoTaken taken) override {
        ++photosAsked;
        _waiting.push_back(std::move(taken));
    }

    // Once a frame, from the pump below.
    void Answer() {
        if (_cameras.IsStarting()) {
            // The scripted cameras raise their own event; it is passed on as ours.
            _cameras.DeliverPreviewStart();
            PreviewStarted.Raise();
        }
        std::vector<PhotoTaken> answering;
        answering.swap(_waiting);
        for (PhotoTaken& taken : answering) {
            if (failPhotos || !HasCamera()) {
                taken(std::nullopt);
                continue;
            }
            Engine::Texture2D photo(photoSize.width, photoSize.height, "photo");
            for (int y = 0; y < photo.Height(); ++y)
                for (int x = 0; x < photo.Width(); ++x)
                    photo.SetPixel32(x, y, Ramp(x, photo.Width()));
            photo.Apply();
            taken(std::move(photo));
        }
    }

    static Engine::Color32 Ramp(int x, int width) {
        const auto t = static_cast<uint8_t>((255 * x) / std::max(1, width - 1));
        return {t, static_cast<uint8_t>(255 - t), 60, 255};
    }

    Engine::CameraResolution photoSize{1080, 1920};
    bool failPhotos = false;
    int photosAsked = 0;

private:
    Engine::ScriptedCameraDevice _cameras;
    std::vector<PhotoTaken> _waiting;
};

// Answers the camera once a frame, as a device does a little after it was asked.
class CameraPump final : public Engine::Component {
public:
    BoothCamera* camera = nullptr;
    void OnUpdate() override {
        if (camera) camera->Answer();
    }
};

inline Engine::CameraInfo FrontCamera() { return {"front", true, false}; }
inline Engine::CameraInfo RearCamera() { return {"rear", false, true}; }

// A PNG of a colour ramp, written to `path`.
inline void WritePng(const std::filesystem::path& path, int width, int height) {
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y * width + x)] = BoothCamera::Ramp(x, width);
    std::string error;
    const std::vector<uint8_t> bytes = Engine::ImageCodec::EncodePng(width, height, pixels, error);
    ASSERT_FALSE(bytes.empty()) << error;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game's scene booted to the home screen with the device stand-ins the booth uses, the real
// start and camera screens, and a recording stand-in for the sticker editor.
class BoothFixture : public ShellTesting::ShellFixture {
protected:
    static constexpr const char* Today = "2026-03-14 10:00";

    // Call before Boot to change the cameras (none: a device without a camera).
    std::vector<Engine::CameraInfo> cameras{FrontCamera(), RearCamera()};

    void Boot() {
        auto permissions = std::make_unique<Engine::ScriptedPermissions>();
        permissions->SetGranted(Engine::Permission::Camera, true);
        permissions->SetGranted(Engine::Permission::Storage, true);
        this->permissions = &static_cast<Engine::ScriptedPermissions&>(Scene().SetService<Engine::IPermissions>(std::move(permissions)));
        auto device = std::make_unique<BoothCamera>(cameras);
        camera = device.get();
        Scene().SetService<Engine::ICameraDevice>(std::move(device));
        album = &static_cast<Engine::ScriptedAlbumPicker&>(
            Scene().SetService<Engine::IAlbumPicker>(std::make_unique<Engine::ScriptedAlbumPicker>()));
        pictures = &static_cast<Engine::ScriptedPicturesFolder&>(Scene().SetService<Engine::IPicturesFolder>(
            std::make_unique<Engine::ScriptedPicturesFolder>(picturesDir.Path())));
        Scene().CreateObject("CameraPump").AddComponent<CameraPump>()->camera = camera;

        RegisterTemplates();
        testScene->RegisterTemplate(std::string(AssetPaths::UI::PhotoboothScreen), &PhotoboothStartBuilders::BuildPhotoboothScreen);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::PhotoboothStickerScreen), [this](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>("PhotoboothStickerScreen");
            o.AddComponent<ShellTesting::TestScreen>()->journal = &journal;
            return o;
        });
        SetFirstRunFlags(true, true);
        Build();
        root->testTime = Today;
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the menus"));
    }

    // As the home screen's tile does once the permissions are there.
    void EnterBooth() {
        root->ModeManager()->CurrentMode()->LoadAssets({MenuState::Photobooth});
        ASSERT_TRUE(RunUntilSettled<MenuMode>("the photo booth"));
        ASSERT_NE(StartScreen(), nullptr);
    }

    template <class TView>
    TView* Top() const {
        return dynamic_cast<TView*>(Stack("Screens")->TopView());
    }
    PhotoboothRootMenuScreen* StartScreen() const { return Top<PhotoboothRootMenuScreen>(); }
    PhotoboothCameraSelectScreen* CameraScreen() const { return Top<PhotoboothCameraSelectScreen>(); }

    // Steps until the top screen is a settled TView (opened, the one before it gone).
    template <class TView>
    TView* RunUntilTop(const std::string& what, int maxFrames = 240) {
        TView* found = nullptr;
        testScene->RunUntil(
            [&] {
                found = Top<TView>();
                return found && found->InputEnabled() && Stack("Screens")->Count() >= 1;
            },
            maxFrames, what);
        return found;
    }

    // Taps the named element of the top screen once it takes taps.
    bool Tap(const std::string& name, int maxFrames = 600) {
        return ui.Tap(
            [this, name]() -> Engine::SceneObject* {
                Zorvex::Tandrel::View* top = Stack("Screens")->TopView();
                if (!top) return nullptr;
                return FindIn(top->GetSceneObject(), name);
            },
            name, maxFrames);
    }

    // The first active object of that name under `under`, depth first.
    static Engine::SceneObject* FindIn(Engine::SceneObject& under, const std::string& name) {
        for (Engine::Transform* child : under.GetTransform().Children()) {
            Engine::SceneObject& object = child->GetSceneObject();
            if (!object.IsActiveInHierarchy()) continue;
            if (object.Name() == name) return &object;
            if (Engine::SceneObject* found = FindIn(object, name)) return found;
        }
        return nullptr;
    }

    // Analytics calls of that event name, in order.
    std::vector<RecordingEventAnalyticsClient::Call> Events(const std::string& name) const {
        std::vector<RecordingEventAnalyticsClient::Call> found;
        for (const auto& call : eventClient->Calls())
            if (call.name == name) found.push_back(call);
        return found;
    }

    Engine::Screen& ScreenService() { return Scene().Service<Engine::Screen>(); }
    const std::filesystem::path& DataDir() const { return testScene->DataDir().Path(); }

    TestSupport::TempDir picturesDir;
    Engine::ScriptedPermissions* permissions = nullptr;
    BoothCamera* camera = nullptr;
    Engine::ScriptedAlbumPicker* album = nullptr;
    Engine::ScriptedPicturesFolder* pictures = nullptr;
    TestSupport::UiDriver ui{*testScene};
};

} // namespace BoothTesting

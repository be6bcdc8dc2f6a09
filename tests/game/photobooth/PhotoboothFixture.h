/*
 * Shared ground for the photo booth tests: it installs scripted permissions and a temporary
 * pictures folder in the scene before a test boots the game, and keeps plain pointers to them so
 * that the test can steer and inspect them later. Tests then either boot straight to portrait and
 * open the sticker editor directly, or register templates that let the real booth run from its
 * first screen. The remaining helpers read results back: files on disk, coins and the analytics
 * calls that were sent or are still queued.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopPicturesFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/IPicturesFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScriptedPermissions.h"
#include "engine/render/ScreenCapture.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/database/DataManager.h"
#include "game/photobooth/complete/PhotoboothCompleteScreen.h"
#include "game/photobooth/stickers/PhotoboothStickerScreen.h"
#include "tests/game/ui/overlays/OverlayFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PhotoboothTesting {

using namespace Zorvex::Project;
using Call = RecordingEventAnalyticsClient::Call;
using Kind = RecordingEventAnalyticsClient::Kind;

// A real folder of the device's pictures (a temporary one) whose media scans are counted and
// whose writes can be made to fail.
class RecordingPicturesFolder final : public Engine::IPicturesFolder {
public:
    explicit RecordingPicturesFolder(const std::filesystem::path& pictures) : _inner(pictures) {}

    std::filesystem::path Folder() const override { return _inner.Folder(); }
    bool Write(std::string_view fileName, std::span<const uint8_t> bytes) override {
        // The flag is tested first, so a failing write never reaches the inner folder and leaves
        // no file behind.
        return !fails && _inner.Write(fileName, bytes);
    }
    // Only counted, not passed on to the inner folder.
    void ScanMedia() override { ++scans; }

    bool fails = false;
    int scans = 0;

private:
    Engine::DesktopPicturesFolder _inner;
};

// A capture that never answers: a device whose screen grab hangs.
class StuckCapture final : public Engine::ScreenCapture {
public:
    using ScreenCapture::ScreenCapture;
    void OnPhase(Engine::FramePhase) override {}
};

// The game booted headless to the home screen, with the booth's permissions granted, a temporary
// pictures folder and the screen turned to portrait.
class PhotoboothFixture : public OverlayTesting::OverlayFixture {
protected:
    // Runs before the test body boots anything, so the game finds these services already in the
    // scene.
    PhotoboothFixture() {
        auto permissions = std::make_unique<Engine::ScriptedPermissions>();
        permissions->SetGranted(Engine::Permission::Camera, true);
        permissions->SetGranted(Engine::Permission::Storage, true);
        // Taken before the move below, which empties the local pointer. The local hides the member
        // of the same name, hence the explicit this.
        this->permissions = permissions.get();
        Scene().SetService<Engine::IPermissions>(std::move(permissions));
        auto folder = std::make_unique<RecordingPicturesFolder>(picturesRoot.Path());
        pictures = folder.get();
        Scene().SetService<Engine::IPicturesFolder>(std::move(folder));
    }

    // Booting comes first, then the turn to portrait, then one frame so that the game has run once
    // with the new orientation before the test goes on.
    void BootBooth() {
        Boot();
        Scene().Service<Engine::Screen>().SetOrientation(Engine::ScreenOrientation::Portrait);
        testScene->Step();
    }

    // The shell's test templates (canvas, curtain, test screens for the menus) except the booth's
    // start screen, so the real booth runs from its first screen.
    void RegisterTemplatesWithRealBooth() {
        testScene->RegisterTemplate(std::string(AssetPaths::UI::UICanvas), &ShellTemplates::BuildUICanvas);
        testScene->RegisterTemplate(std::string(AssetPaths::UI::TransitionOverlay), [this](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>("TestCurtain");
            o.AddComponent<ShellTesting::TestCurtain>()->journal = &journal;
            return o;
        });
        for (const std::string_view path : ShellTesting::ScreenPaths()) {
            // The view is captured by value because the template runs long after this loop. It
            // copies no characters, so the paths must refer to storage that outlives the
            // registered templates.
            testScene->RegisterTemplate(std::string(path), [this, path](Engine::Scene& s) -> Engine::SceneObject& {
                Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>(std::string(Engine::ResourcePath::Name(path)));
                o.AddComponent<ShellTesting::TestScreen>()->journal = &journal;
                return o;
            });
        }
    }

    // Puts the editor on the screen stack directly, without start screen, camera or review, and
    // runs one frame before handing it out.
    PhotoboothStickerScreen* OpenEditor() {
        auto* editor = Open<PhotoboothStickerScreen>(UIConstants::Screens, AssetPaths::UI::PhotoboothStickerScreen);
        testScene->Step();
        return editor;
    }

    std::filesystem::path DataDir() const { return testScene->DataDir().Path(); }
    std::filesystem::path PicturesDir() const { return pictures->Folder(); }

    // Creates missing parent folders and replaces a file that is already there. It bypasses the
    // pictures service, so neither its failure flag nor its scan count plays a part.
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes = "x") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Copies of the matching calls of every kind, in the order they were recorded, so starts and
    // ends can be compared by index.
    std::vector<Call> CallsNamed(std::string_view name) const {
        std::vector<Call> found;
        for (const Call& call : eventClient->Calls())
            if (call.name == name) found.push_back(call);
        return found;
    }
    // Events sent through the local queue (or at once) with a parameter.
    std::vector<AnalyticsParameters> QueuedNamed(std::string_view name) const {
        // Events already sent come first and those still queued follow, so the order of the result
        // is not the order in time across the two groups.
        std::vector<AnalyticsParameters> found;
        for (const Call& call : eventClient->Calls())
            if (call.name == name && call.kind == Kind::Event) found.push_back(call.parameters);
        // Both the manager and its queue may be absent; then only the calls seen by the client
        // count.
        if (const AnalyticsManager* analytics = AnalyticsManager::getInstance(); analytics && analytics->EventQueue())
            for (const QueuedEvent& event : *analytics->EventQueue())
                if (event.Action == name) found.push_back(event.Data);
        return found;
    }

    // Read afresh on each call, so a test can poll it while frames run.
    int32_t Coins() const { return root->DataManager()->GetCurrencyAmount(); }

    TestSupport::TempDir picturesRoot;
    // Both pointers only observe: the scene owns the objects, so they are usable as long as the
    // scene keeps these services.
    Engine::ScriptedPermissions* permissions = nullptr;
    RecordingPicturesFolder* pictures = nullptr;
};

} // namespace PhotoboothTesting

/*
 * Sets up the game's scene headless for the shell tests and turns what happens in it into lists of
 * strings that tests can compare. A test registers templates, writes the preferences it wants and
 * calls Build; after that it can change modes through the root and run frames until a mode has
 * settled. Curtains and screens write to journal, mode events to modes. Both lists belong to the
 * fixture, so the scene has to be destroyed before them.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/RectTransform.h"
#include "framework/AudioManager.h"
#include "framework/ModeManager.h"
#include "framework/ui/View.h"
#include "framework/ui/ViewStackManager.h"
#include "game/data/analytics/AnalyticsManager.h"
#include "game/data/analytics/AnalyticsServices.h"
#include "game/data/analytics/RecordingEventAnalyticsClient.h"
#include "game/data/analytics/RecordingInstallAttributionClient.h"
#include "game/data/analytics/RecordingPageStateAnalyticsClient.h"
#include "game/data/constants/AssetPaths.h"
#include "game/shell/BootMode.h"
#include "game/shell/GameController.h"
#include "game/shell/GameMode.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"
#include "game/shell/IMenuScreenInit.h"
#include "game/shell/LoadingCurtain.h"
#include "game/shell/MenuMode.h"
#include "game/shell/templates/ShellTemplates.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ShellTesting {

using namespace Zorvex::Project;
using Journal = std::vector<std::string>;

// A curtain that opens at once and covers the screen `coverSeconds` after it has opened; it closes
// at once. Writes "in <caption>", "opened", "covered", "out" and "closed".
class TestCurtain final : public LoadingCurtain {
public:
    static constexpr double COVER_SECONDS = 0.1;

    // Set by the template right after the component is added; while it is null, nothing is
    // written.
    Journal* journal = nullptr;
    std::string caption;

    void BeginTransitionIn(bool tutorial) override {
        caption = std::string(CaptionFor(tutorial));
        // Written before the object is activated, so lines set off by the activation come after
        // it.
        Write("in " + caption);
        GetSceneObject().SetActive(true);
    }
    void BeginTransitionOut() override {
        Write("out");
        Close(false);
    }
    void OnOpened() override {
        Write("opened");
        // Covering goes through the scene's delayed calls, so it happens only as frames are
        // stepped. That leaves a gap in which tests can look at the state before the screen is
        // covered.
        GetScene().Service<Engine::DelayedCalls>().Invoke(*this, "cover", [this] {
            Write("covered");
            NotifyScreenCovered();
        }, COVER_SECONDS);
    }
    void OnClosed() override { Write("closed"); }

private:
    void Write(const std::string& line) {
        if (journal) journal->push_back("curtain " + line);
    }
};

// A screen that writes "create <path>" and "destroy <path>".
class TestScreen : public Zorvex::Tandrel::View {
public:
    Journal* journal = nullptr;

    void OnViewCreate() override { Write("create"); }
    void OnViewDestroy() override { Write("destroy"); }
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}

protected:
    void Write(const std::string& what) {
        // The arcade screen, for example, gives "create UI/Screens/ArcadeScreen".
        if (journal) journal->push_back(what + " " + GetSceneObject().TemplatePath());
    }
};

// The photo booth's screen, which the menu mode initialises after the push.
class TestPhotoboothScreen final : public TestScreen, public IMenuScreenInit {
public:
    void Init() override { Write("init"); }
};

// Every screen and overlay path the shell pushes.
inline const std::vector<std::string_view>& ScreenPaths() {
    // The photo booth is absent here because it needs a class with Init and gets its own
    // registration. The views point at the path constants and copy no text.
    static const std::vector<std::string_view> paths{
        AssetPaths::UI::BackgroundView,        AssetPaths::UI::MainMenuScreen,
        AssetPaths::UI::AvatarScreen,          AssetPaths::UI::ArcadeScreen,
        AssetPaths::UI::FTUX::FTUXTeamSelectionScreen, AssetPaths::UI::FTUX::FTUXGenderSelectionScreen,
        AssetPaths::UI::WeeklyChallengeScreen, AssetPaths::UI::PostWeeklyChallengeScreen,
        AssetPaths::UI::SettingsOverlay,
    };
    return paths;
}

// A headless game scene built by GameScene::Build with test templates for the canvas, the curtain
// and every screen, recording analytics clients, and the modes' changes written to `modes`.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() : testScene(std::make_unique<TestSupport::TestScene>()) {
        auto events = std::make_unique<RecordingEventAnalyticsClient>();
        auto pages = std::make_unique<RecordingPageStateAnalyticsClient>();
        auto attribution = std::make_unique<RecordingInstallAttributionClient>();
        // The raw pointers are taken before the clients are moved away. From then on the scene
        // owns the clients through its services, so the pointers are valid only while testScene
        // lives.
        eventClient = events.get();
        pageClient = pages.get();
        attributionClient = attribution.get();
        Scene().SetService<AnalyticsServices>(
            std::make_unique<AnalyticsServices>(std::move(events), std::move(pages), std::move(attribution)));
    }

    ~ShellFixture() override {
        // testScene is declared first and would otherwise be destroyed last, after journal and
        // modes. Destroying it here lets curtains and screens still write to them as they go.
        testScene.reset();
    }

    Engine::Scene& Scene() { return testScene->GetScene(); }
    Engine::MemoryPrefsStore& Prefs() { return testScene->Prefs(); }

    // Test templates under the shell's paths; call before Build.
    void RegisterTemplates(bool withCanvas = true, bool withCurtain = true) {
        // A false flag leaves that path to the shell's own template.
        if (withCanvas) testScene->RegisterTemplate(std::string(AssetPaths::UI::UICanvas), &ShellTemplates::BuildUICanvas);
        if (withCurtain) {
            testScene->RegisterTemplate(std::string(AssetPaths::UI::TransitionOverlay),
                                        [this](Engine::Scene& s) -> Engine::SceneObject& {
                                            Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>("TestCurtain");
                                            o.AddComponent<TestCurtain>()->journal = &journal;
                                            return o;
                                        });
        }
        for (const std::string_view path : ScreenPaths()) {
            // The path is copied into the closure, as the loop variable is gone by the time the
            // template is built.
            testScene->RegisterTemplate(std::string(path), [this, path](Engine::Scene& s) -> Engine::SceneObject& {
                Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>(std::string(Engine::ResourcePath::Name(path)));
                o.AddComponent<TestScreen>()->journal = &journal;
                return o;
            });
        }
        testScene->RegisterTemplate(std::string(AssetPaths::UI::PhotoboothScreen), [this](Engine::Scene& s) -> Engine::SceneObject& {
            Engine::SceneObject& o = s.CreateObject<Engine::RectTransform>("PhotoboothScreen");
            o.AddComponent<TestPhotoboothScreen>()->journal = &journal;
            return o;
        });
    }

    void SetFirstRunFlags(bool teamChosen, bool setupDone) {
        // A false argument leaves the key as it is; it does not clear one set earlier. Call this
        // before Build so that the boot sees the flags.
        if (teamChosen) Prefs().SetInt("__cftux", 1);
        if (setupDone) Prefs().SetInt("__cftuxNew", 1);
    }

    // Builds the game's scene; the modes' changes and readiness go to `modes`.
    void Build() {
        // The root can be used only from here on. The handlers below are attached after the scene
        // is built, so a mode event raised during the building would not be in modes; the boot
        // mode's change comes later and is recorded.
        GameScene::Build(Scene());
        root = GameController::Instance();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->ModeManager(), nullptr);
        root->ModeManager()->ModeChanged += [this](Zorvex::Tandrel::Mode& m) { modes.push_back("changed " + Name(m)); };
        root->ModeManager()->ModeReady += [this](Zorvex::Tandrel::Mode& m) { modes.push_back("ready " + Name(m)); };
    }

    template <class TMode>
    TMode* Current() const {
        Zorvex::Tandrel::Mode* mode = root ? root->ModeManager()->CurrentMode() : nullptr;
        // The type must match exactly: a mode derived from TMode gives null, as does a call before
        // Build.
        return mode && typeid(*mode) == typeid(TMode) ? static_cast<TMode*>(mode) : nullptr;
    }

    // Steps until the current mode is a ready TMode whose curtain has gone.
    template <class TMode>
    bool RunUntilSettled(const std::string& what, int maxFrames = 120) {
        return testScene->RunUntil(
            [this] {
                const TMode* mode = Current<TMode>();
                // Being ready is not enough, as the curtain may still be closing. The mode has to
                // have let go of it and the loading stack has to be empty before the frame limit
                // is reached.
                return mode && mode->IsReady() && !mode->Curtain() && !LoadingOverlayTop();
            },
            maxFrames, what);
    }

    // Needs the view manager, which the boot mode makes in the first frame.
    Zorvex::Tandrel::IViewStack* Stack(std::string_view name) const { return (*root->ViewManager())[name]; }

    // The template path of the top view of a stack; empty when it holds none.
    std::string TopPath(std::string_view stack) const {
        const Zorvex::Tandrel::View* top = Stack(stack)->TopView();
        return top ? top->GetSceneObject().TemplatePath() : std::string();
    }
    Zorvex::Tandrel::View* LoadingOverlayTop() const {
        // Checks for the view manager first, because it is null before the first frame and stays
        // null when the canvas is missing.
        return root && root->ViewManager() ? Stack("LoadingOverlay")->TopView() : nullptr;
    }

    // Makes the menu music a cached, minute-long silent loop so that it really plays.
    void CacheMenuMusic() {
        root->AudioManager()->CacheAudioClip(MenuMode::LandingPageMusic,
                                             Engine::AudioClip::Silent("menu", 1, 22050, 22050 * 60), "Music");
    }

    // Plays started on the "Music" channel, and whether one is playing.
    uint32_t MusicPlays() const {
        // Sums each source's play number; a missing channel or an empty slot counts as zero.
        // Compare two readings to count the plays between them.
        uint32_t plays = 0;
        if (const auto* pool = root->AudioManager()->FindChannel("Music"))
            for (const auto& source : pool->audioSources) plays += source ? source->PlayId() : 0;
        return plays;
    }
    bool MusicPlaying() const {
        if (const auto* pool = root->AudioManager()->FindChannel("Music"))
            for (const auto& source : pool->audioSources)
                if (source && source->IsPlaying()) return true;
        return false;
    }

    static std::string Name(const Zorvex::Tandrel::Mode& mode) {
        if (typeid(mode) == typeid(BootMode)) return "BootMode";
        if (typeid(mode) == typeid(MenuMode)) return "MenuMode";
        if (typeid(mode) == typeid(GameMode)) return "GameMode";
        // A mode of a class not named here, even one derived from these, is written as "other".
        return "other";
    }

    std::unique_ptr<TestSupport::TestScene> testScene;
    RecordingEventAnalyticsClient* eventClient = nullptr;
    RecordingPageStateAnalyticsClient* pageClient = nullptr;
    RecordingInstallAttributionClient* attributionClient = nullptr;
    GameController* root = nullptr;
    Journal journal;
    Journal modes;
};

} // namespace ShellTesting

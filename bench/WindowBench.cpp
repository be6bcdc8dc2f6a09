/*
 * Times the rendering side of the game: building the menu's UI draw list without a window, drawing
 * the booted menu in a hidden window, and drawing a synthetic scene of boxes and particles. The
 * two menu benchmarks share a fixture that boots the game by stepping its scene until the menu
 * mode is reported, and the third builds its own scene. Each body runs through the frame-measuring
 * helper, and the counters are filled in afterwards from the last frame's figures or from sums
 * kept by the body.
 */
#include "bench/FrameMeasure.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UISystem.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowService.h"
#include "framework/ui/View.h"
#include "game/data/constants/AssetPaths.h"
#include "game/GameScene.h"
#include "game/GameStartup.h"
#include "game/ui/templates/UiBuild.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

namespace Build = Zorvex::Project::UI::Build;

// Until the menu's background has its real template, a plain one stands in (the real one wins).
class StandInView final : public Zorvex::Tandrel::View {
public:
    void OnEnableInput(bool) override {}
    void OnFocusChanged(bool) override {}
};

// Panel, button and label are all parented to the root's transform, so the returned root stands
// for the whole tree, and the menu has an image, a button and text to draw.
SceneObject& BuildStandInBackground(Scene& scene) {
    SceneObject& root = Build::ViewRoot(scene, "BackgroundView");
    root.AddComponent<StandInView>();
    Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Build::Placement::Fill(), Build::Palette::Panel);
    Build::ButtonPanel(scene, "Play", &root.GetTransform(), Build::Placement::Centred({0, -300}, {600, 200}), "PLAY");
    Build::Label(scene, "Coins", &root.GetTransform(), Build::Placement::At({1, 1}, {-40, -40}, {400, 120}), "150", 96,
                 TextAnchor::MiddleRight);
    return root;
}

// Resident memory in MB (VmRSS).
double ResidentMegabytes() {
    // The file is read word by word: a key other than the wanted one has the rest of its line
    // thrown away, with the same string as scratch space. The figure is in kB, so 204800 comes
    // back as 200.
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        std::getline(status, key);
    }
    // Reached when the file cannot be opened or has no such line, so a counter of 0 means unknown.
    return 0;
}

// The game booted to its menu, in a 1280 x 720 window when `windowed` (and one can be opened).
struct Game {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "korvo-bench-data";
    std::unique_ptr<Scene> scene;
    WindowService* window = nullptr;

    explicit Game(bool windowed) {
        // Saved data left by a run that never reached the destructor would otherwise change how
        // this one boots.
        std::filesystem::remove_all(data);
        scene = std::make_unique<Scene>(std::make_unique<FixedStepClock>(), 1);
        scene->Service<Application>().SetPersistentDataPath(data);
        Zorvex::Project::GameStartup::InstallServices(*scene);
        if (windowed) {
            // The last argument 0 keeps a driver already set in the environment. This has to come
            // before the window is opened, because SDL picks its video driver when video starts.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            Window::Settings settings;
            settings.hidden = true;
            settings.vsync = false;
            // A failed open is no error here: the pointer stays null, the boot goes on without a
            // window, and the caller has to check.
            if (auto opened = Window::Open(settings))
                window = &scene->SetService(std::make_unique<WindowService>(*scene, std::move(opened)));
        }
        Zorvex::Project::GameScene::Build(*scene);
        Build::RegisterIfMissing(scene->Service<ResourceStore>(), Zorvex::Project::AssetPaths::UI::BackgroundView,
                                 &BuildStandInBackground);
        // The limit of 600 frames keeps a boot that never reaches the menu from hanging the
        // benchmark.
        for (int i = 0; i < 600 && Zorvex::Project::GameStartup::Report(*scene).mode != "MenuMode"; ++i) scene->Step();
        // These frames run after the mode change, so its first frames fall outside the
        // measurement.
        for (int i = 0; i < 120; ++i) scene->Step();
    }
    ~Game() {
        // Quit goes through a service of the scene, so the scene must still exist. The folder goes
        // last, after whatever quitting and teardown may write to it.
        scene->Service<Application>().Quit();
        scene.reset();
        std::filesystem::remove_all(data);
    }
};

// The menu's draw list, built as the renderer builds it each frame.
void BM_MenuDrawListBuild(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Game game(false);
    std::vector<UIDrawItem> items;
    UISystem& ui = game.scene->Service<UISystem>();
    BenchSupport::MeasureFrames(state, [&] {
        // Clearing keeps the vector's capacity, so once it has grown, later frames do not pay for
        // its allocation. It also happens at the start of the body, which leaves the last list in
        // place for the item count below.
        items.clear();
        ui.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    });
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_MenuDrawListBuild)->Unit(benchmark::kMicrosecond);

// A whole frame of the menu drawn at 1280 x 720 (software GL here), finished on the GPU.
void BM_MenuFrameInWindow(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Game game(true);
    if (!game.window) {
        // SkipWithError only marks the run as failed and does not leave the function, hence the
        // return.
        state.SkipWithError("no window could be opened");
        return;
    }
    GlRenderer& renderer = game.window->Renderer();
    BenchSupport::MeasureFrames(state, [&] {
        renderer.DrawFrame(1280, 720);
        // GL may queue commands and return early; waiting here puts the drawing itself into the
        // measured time.
        glFinish();
    });
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
    state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_MenuFrameInWindow)->Unit(benchmark::kMillisecond);

// 2,000 lit boxes and 5,000 particles at 1280 x 720.
void BM_BusySceneFrameInWindow(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Settings settings;
    settings.hidden = true;
    settings.vsync = false;
    auto opened = Window::Open(settings);
    if (!opened) {
        state.SkipWithError("no window could be opened");
        return;
    }
    Scene scene(std::make_unique<FixedStepClock>(), 1);
    // The scene takes over the window through the service, so this reference is good only while
    // the scene lives.
    WindowService& window = scene.SetService(std::make_unique<WindowService>(scene, std::move(opened)));
    SceneObject& eye = scene.CreateObject("Camera");
    auto* camera = eye.AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    eye.GetTransform().SetPosition({0, 30, -60});
    // The direction depends on where the camera stands, so the position is set first.
    eye.GetTransform().LookAt(glm::vec3(0));
    const auto mesh = MeshPrimitives::Box();
    auto material = std::make_shared<Material>("Box");
    material->SetColor(Material::MAIN_COLOR, Color(0.8f, 0.3f, 0.2f, 1.0f));
    for (int i = 0; i < 2000; ++i) {
        auto* renderer = scene.CreateObject("Box").AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(material);
        // A grid of 50 columns by 40 rows, 1.5 apart: box 0 lands at x -37.5, z -30 and box 1999
        // at x 36, z 28.5. The integer division picks the row.
        renderer->GetTransform().SetPosition({static_cast<float>(i % 50 - 25) * 1.5f, 0, static_cast<float>(i / 50 - 20) * 1.5f});
    }
    auto* particles = scene.CreateObject("Particles").AddComponent<ParticleSystem>();
    particles->maxParticles = 5000;
    particles->startLifetime = 2.0f;
    // At 5,000 a second and two seconds of life the count would head for 10,000, so maxParticles
    // is what holds it at 5,000.
    particles->rateOverTime = ParticleCurve(5000.0f);
    particles->GetTransform().SetPosition({0, 10, 0});
    for (int i = 0; i < 180; ++i) scene.Step();
    GlRenderer& renderer = window.Renderer();
    // The frame's lists built and handed to GL, apart from the GPU's (software rasteriser's) work.
    double submitSeconds = 0;
    BenchSupport::MeasureFrames(state, [&] {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(1280, 720);
        // Taken before glFinish, so the wait for drawing to complete is left out of this sum.
        submitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        glFinish();
    });
    // The mean per iteration in milliseconds: 0.6 s over 300 iterations reads 2.
    state.counters["submit_ms"] = 1000.0 * submitSeconds / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
    state.counters["particles"] = renderer.LastFrame().particles;
    state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_BusySceneFrameInWindow)->Unit(benchmark::kMillisecond);

} // namespace

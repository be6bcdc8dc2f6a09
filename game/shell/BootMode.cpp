/*
 * Runs the startup sequence in one call: prepares the platform services, builds the UI canvas with
 * its stacks and switches to the menu mode. LoadAssets calls CreateCanvas and goes on to
 * OnFlowCompleted only if a canvas came back. When the canvas cannot be made, the reason is
 * recorded with the game controller and the mode is not marked ready.
 */
#include "game/shell/BootMode.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/ModeManager.h"
#include "framework/ui/SingleOverlayStack.h"
#include "framework/ui/SingleViewStack.h"
#include "framework/ui/ViewStackManager.h"
#include "framework/utils/ScreenOrientationStack.h"
#include "game/data/constants/AssetPaths.h"
#include "game/data/constants/UIConstants.h"
#include "game/data/services/ImageCacheManager.h"
#include "game/shell/GameController.h"
#include "game/shell/MenuMode.h"

#include <string>

namespace Zorvex::Project {

void BootMode::LoadAssets(const std::vector<std::any>& /*args*/) {
    GameController* root = GameController::Instance();
    if (!root) {
        Engine::Log::Error("[BootMode]LoadAssets- No game controller; the boot stops");
        return;
    }
    Engine::Scene& scene = root->GetScene();
    scene.Service<Engine::Screen>().SetTargetFrameRate(TARGET_FRAME_RATE);
    Tandrel::ScreenOrientationStack::Initialize();
    ImageCacheManager::Initialize();
    // CreateCanvas has already reported the reason when it returns null, so the boot just ends
    // here without entering the menu.
    if (!CreateCanvas()) return;
    OnFlowCompleted();
}

// Needs a live game controller, which LoadAssets has checked before the call.
Engine::Canvas* BootMode::CreateCanvas() {
    GameController* root = GameController::Instance();
    const Engine::TemplatePtr source = root->GetAsset<Engine::Template>(AssetPaths::UI::UICanvas);
    if (!source) {
        Engine::Log::Error(CanvasMissingMessage);
        root->ReportFatalError("[BootMode]CreateCanvas- The UI canvas " + std::string(AssetPaths::UI::UICanvas) +
                               " is missing; the game cannot show anything");
        return nullptr;
    }
    Engine::Scene& scene = root->GetScene();
    Engine::SceneObject* copy = scene.Instantiate(source);
    Engine::Canvas* canvas = copy ? copy->GetComponent<Engine::Canvas>() : nullptr;
    if (!canvas) {
        // A copy without a canvas is destroyed again, so the failed boot leaves no stray object in
        // the scene.
        if (copy) scene.Destroy(copy);
        root->ReportFatalError("[BootMode]CreateCanvas- " + std::string(AssetPaths::UI::UICanvas) +
                               " carries no canvas on its root; the game cannot show anything");
        return nullptr;
    }
    // The canvas has to outlive scene changes, because the view-stack manager held by the game
    // controller is built over its rectangle.
    scene.KeepAcrossLoads(*copy);
    Tandrel::ViewStackManager* views = root->CreateViewManager(*canvas);
    if (!views) {
        root->ReportFatalError("[BootMode]CreateCanvas- No view-stack manager over " +
                               std::string(AssetPaths::UI::UICanvas) + "; the game cannot show anything");
        return nullptr;
    }
    // Creation order is drawing order: the first stack lies at the back.
    views->AddViewStack<Tandrel::SingleViewStack>(std::string(UIConstants::Background), 0, false, false, false);
    // The second argument rises from 0 to 4 in step with the order of the calls; keep the two in
    // step when a stack is inserted.
    views->AddViewStack<Tandrel::SingleViewStack>(std::string(UIConstants::Screens), 1, false, true, true);
    views->AddViewStack<Tandrel::SingleViewStack>(std::string(UIConstants::Overlays), 2, true, true, false);
    views->AddViewStack<Tandrel::SingleOverlayStack>(std::string(UIConstants::Modals), 3, true, true, true);
    // Added last, so the loading curtain is drawn in front of the screens, overlays and modals.
    views->AddViewStack<Tandrel::SingleOverlayStack>(std::string(UIConstants::LoadingOverlay), 4, true, false, false);
    return canvas;
}

void BootMode::OnFlowCompleted() {
    // Readiness has to be set first, since this object may be gone once ChangeMode has run.
    MarkAsReady();
    // The manager may dispose this mode inside the change: nothing may follow it.
    if (Tandrel::ModeManager* modes = Manager()) modes->ChangeMode<MenuMode>({});
}

} // namespace Zorvex::Project

/*
 * Ties each overlay path to the function that builds its object tree, and holds the
 * backdrop-and-panel frame that most of those builders start from. Registering stores the builders
 * without calling them here.
 */
#include "game/ui/overlays/templates/OverlaysTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/resources/ResourceStore.h"
#include "game/data/constants/AssetPaths.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project::UI {

void OverlaysTemplates::Register(Engine::ResourceStore& store) {
    Build::RegisterIfMissing(store, DriveResultsOverlayPath, &BuildDriveResultsOverlay);
    Build::RegisterIfMissing(store, PracticeResultsOverlayPath, &BuildPracticeResultsOverlay);
    Build::RegisterIfMissing(store, InfoModalPath, &BuildInfoModal);
    Build::RegisterIfMissing(store, GenericConfirmOverlayPath, &BuildGenericConfirmOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::LoadingOverlay, &BuildLoadingOverlay);
    Build::RegisterIfMissing(store, AssetPaths::UI::RateMeOverlay, &BuildRateMeOverlay);
    Build::RegisterIfMissing(store, SurveyOverlayPath, &BuildSurveyOverlay);
    Build::RegisterIfMissing(store, NSFOverlayPath, &BuildNSFOverlay);
    Build::RegisterIfMissing(store, PlayerCardOverlayPath, &BuildPlayerCardOverlay);
}

// Makes the backdrop first and the panel second, both under the root, so the panel lies over the
// dimming. Callers get the panel's transform, so their Centred positions count from the panel's
// middle, with positive y upwards.
Engine::Transform& OverlaysTemplates::DialogPanel(Engine::Scene& scene, Engine::SceneObject& root, float width, float height) {
    (void)Build::ImagePanel(scene, "Backdrop", &root.GetTransform(), Build::Placement::Fill(), Build::Palette::Backdrop);
    return Build::Plate(scene, "Panel", &root.GetTransform(), Build::Placement::Centred({0, 0}, {width, height}),
                        Build::Palette::Panel)
        .GetTransform();
}

} // namespace Zorvex::Project::UI

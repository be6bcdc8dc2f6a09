#pragma once

#include <string_view>

namespace Engine {
class ResourceStore;
class Scene;
class SceneObject;
class Transform;
}

namespace Zorvex::Project::UI {

// Registers this folder's templates under their paths, each unless one is registered there already.
class OverlaysTemplates {
public:
    // Paths of the overlays the game's asset table does not name.
    static constexpr std::string_view DriveResultsOverlayPath = "UI/Overlays/DriveResultsOverlay";
    static constexpr std::string_view PracticeResultsOverlayPath = "UI/Overlays/PracticeResultsOverlay";
    static constexpr std::string_view InfoModalPath = "UI/Overlays/InfoModal";
    static constexpr std::string_view GenericConfirmOverlayPath = "UI/Overlays/GenericConfirmOverlay";
    static constexpr std::string_view SurveyOverlayPath = "UI/Overlays/SurveyOverlay";
    static constexpr std::string_view NSFOverlayPath = "UI/Overlays/NSFOverlay";
    static constexpr std::string_view PlayerCardOverlayPath = "UI/Overlays/PlayerCardOverlay";

    OverlaysTemplates() = delete;
    static void Register(Engine::ResourceStore& store);

    static Engine::SceneObject& BuildDriveResultsOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildPracticeResultsOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildInfoModal(Engine::Scene& scene);
    static Engine::SceneObject& BuildGenericConfirmOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildLoadingOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildRateMeOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildSurveyOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildNSFOverlay(Engine::Scene& scene);
    static Engine::SceneObject& BuildPlayerCardOverlay(Engine::Scene& scene);

    // The frame of a dialog: a dimmed backdrop over the whole stack that takes the taps meant for
    // what lies below, and a centred panel of `size`, which the dialog's parts go on.
    static Engine::Transform& DialogPanel(Engine::Scene& scene, Engine::SceneObject& root, float width, float height);
};

} // namespace Zorvex::Project::UI

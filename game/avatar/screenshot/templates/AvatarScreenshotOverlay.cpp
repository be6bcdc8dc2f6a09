#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/avatar/screenshot/AvatarScreenshotOverlay.h"
#include "game/avatar/screenshot/templates/AvatarScreenshotTemplates.h"
#include "game/ui/templates/UiBuild.h"

namespace Zorvex::Project {

using UI::Build::Palette;
using UI::Build::Placement;

// The picture in a white frame in the middle, cancel and save under it; "picture saved" across
// the middle once the file is written, then the frame flies off to the lower right. Kept inside
// 1400 x 1300 so it fits a 16:9 window as well as a 4:3 one.
Engine::SceneObject& AvatarScreenshotTemplates::BuildAvatarScreenshotOverlay(Engine::Scene& scene) {
    namespace Build = UI::Build;
    Engine::SceneObject& root = Build::ViewRoot(scene, "AvatarScreenshotOverlay");
    Engine::Transform* r = &root.GetTransform();
    Build::ImagePanel(scene, "Backdrop", r, Placement::Fill(), Palette::Backdrop);

    Engine::SceneObject& content = Build::Panel(scene, "Content", r, Placement::Centred({0, 90}, {1400, 880}));
    Engine::Transform* c = &content.GetTransform();
    Engine::Image& frame = Build::Plate(scene, "ScreenshotContainer", c, Placement::Fill(), Engine::Color::White());
    // White: the picture is shown in its own colours.
    Engine::Image& picture = Build::ImagePanel(scene, "Screenshot", &frame.GetTransform(), Placement::Inset(28), Engine::Color::White());
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(true);
    // Where the frame flies when saved: the control points of one curve, ending off the lower right.
    std::vector<Engine::RectTransform*> path;
    const glm::vec2 points[] = {{520, 380}, {980, -160}, {1150, -640}};
    int index = 0;
    for (const glm::vec2& point : points)
        path.push_back(&Build::RectOf(Build::Panel(scene, "HidePath" + std::to_string(index++), c, Placement::Centred(point, {10, 10}))));

    Engine::Button& cancel = Build::ButtonPanel(scene, "CancelButton", r, Placement::Centred({-300, -540}, {460, 150}), "CANCEL",
                                                Palette::ButtonSecondary);
    Engine::Button& save = Build::ButtonPanel(scene, "SaveButton", r, Placement::Centred({300, -540}, {460, 150}), "SAVE");

    Engine::SceneObject& saved = Build::Panel(scene, "PictureSavedOverlay", r, Placement::Fill());
    Engine::Image& savedText = Build::ImagePanel(scene, "PictureSavedText", &saved.GetTransform(),
                                                 Placement::Centred({0, 90}, {1200, 220}), Palette::Accent);
    Engine::Text& label = Build::Label(scene, "Label", &savedText.GetTransform(), Placement::Inset(16),
                                       AvatarScreenshotOverlay::SavedText, 72, Engine::TextAnchor::MiddleCenter, Palette::TextDark);

    auto* overlay = root.AddComponent<AvatarScreenshotOverlay>();
    AvatarScreenshotOverlay::Parts parts;
    parts.confirmButton = &save;
    parts.cancelButton = &cancel;
    parts.screenshotContainer = &frame;
    parts.screenshot = &picture;
    parts.pictureSavedOverlay = &Build::RectOf(saved);
    parts.pictureSavedText = &Build::RectOf(savedText.GetSceneObject());
    parts.contentRect = &Build::RectOf(content);
    parts.savedLabel = &label;
    parts.hideContentPath = path;
    overlay->SetParts(parts);
    return root;
}

} // namespace Zorvex::Project

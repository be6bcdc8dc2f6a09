#pragma once

#include "engine/core/Color.h"

namespace Engine {
class SceneObject;
}

namespace Zorvex::Project {

class CostumePreviewButton;

// What the look selection does to its two costume previews, each step skipped for a missing
// preview or a preview with no dressed avatar yet. Each change is drawn at the next late step.
class FTUXPreviews {
public:
    FTUXPreviews() = delete;

    // The first preview among the object and its children; none without one.
    static CostumePreviewButton* FindUnder(Engine::SceneObject& object);
    static void SetExpression(CostumePreviewButton* preview, int expression);
    static void SetSkinTone(CostumePreviewButton* preview, const Engine::Color& skinTone);
    static void SetHairColor(CostumePreviewButton* preview, const Engine::Color& hairColor);
    // Releases the preview's 3D renderer with its target and texture.
    static void CleanUp(CostumePreviewButton* preview);
};

} // namespace Zorvex::Project

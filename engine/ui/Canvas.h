#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <cstdint>
#include <string>

namespace Engine {

class Camera;
class RectTransform;
class UISystem;

enum class RenderMode : uint8_t {
    ScreenSpaceOverlay,  // drawn over everything; world units are screen pixels
    ScreenSpaceCamera,   // placed in front of a camera, at its plane distance
    WorldSpace,          // a rectangle in the world, drawn by a camera
};

// The area UI elements are drawn in. A root canvas (no canvas above it) in one of the screen-space
// modes covers the screen: its RectTransform is driven to the screen's size over the scale factor.
// A canvas nested in another draws with its parent unless it overrides sorting, in which case it
// takes its own sorting layer and order. Elements draw, and take taps, by sorting layer, then
// sorting order, then hierarchy order; only canvases with a GraphicRaycaster take taps at all.
// Disabling a canvas hides everything under it.
class Canvas : public Component {
public:
    Canvas() = default;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The camera of a camera or world-space canvas.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    // Screen pixels per canvas unit; on a root canvas only (a CanvasScaler may drive it).
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    // Refused (logged) for a layer the table does not know.
    bool SetSortingLayerName(const std::string& name);
    // The layer's place in the table (0 for a layer since removed from the table).
    int SortingLayerValue() const;

    // Extra vertex data the renderer should provide (a bit set kept for the window backend).
    uint32_t AdditionalShaderChannels() const { return _additionalShaderChannels; }
    void SetAdditionalShaderChannels(uint32_t channels) { _additionalShaderChannels = channels; }
    bool PixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool pixelPerfect) { _pixelPerfect = pixelPerfect; }

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* ParentCanvas() const;
    Canvas* RootCanvas();
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    const Canvas& SortingCanvas() const;
    RectTransform* GetRectTransform() const;
    // Drawn at all: enabled and active, and so is every canvas above it.
    bool IsDrawn() const;

    // Drives a screen-space root canvas's rectangle to cover the screen (normally automatic).
    void UpdateRootPlacement();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UISystem& System() const;
    void SortingChanged();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    uint32_t _additionalShaderChannels = 0;
    bool _pixelPerfect = false;
    bool _registered = false;
};

} // namespace Engine

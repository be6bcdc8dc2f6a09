#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/UIDrawItem.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Font;
class Graphic;
class GraphicRaycaster;
class Scene;
class Screen;

// The UI of one scene: the sorting-layer table, the canvases and their order, hit testing over
// all of them, the draw list, pending layout rebuilds, and the scene's event systems. Made on first
// use by any UI component (`scene.Service<UISystem>()`).
//
// Frame steps: the current EventSystem's per-frame step rebuilds pending layouts and then routes
// pointer input (see EventSystem); the Render phase rebuilds layouts changed since, so what is
// drawn is laid out. Root canvases follow the Screen's size as soon as it changes.
class UISystem final : public SceneService {
public:
    explicit UISystem(Scene& scene);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    Scene& GetScene() const { return _scene; }
    Screen& GetScreen() const { return _screen; }
    glm::vec2 ScreenSize() const;

    SortingLayers& GetSortingLayers() { return _layers; }
    const SortingLayers& GetSortingLayers() const { return _layers; }

    // ---- hierarchy and order ----
    // Something that changes draw or hit order happened (parenting, sibling order, canvases,
    // graphics or raycasters added or removed, sorting changed); the order is rebuilt when next used.
    void MarkHierarchyChanged() { ++_hierarchyRevision; }
    // Changes whenever the draw and hit order has to be rebuilt.
    uint64_t OrderRevision() const { return _hierarchyRevision; }
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Re-drives every screen-space root canvas to the screen (after a resize or scale change).
    void RefreshRootCanvases();

    // Every hit-testable element under a screen point, top-most first, appended to `results`
    // (the caller clears it). Only graphics of canvases that carry an enabled GraphicRaycaster.
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
    // The same for one raycaster's canvas.
    void Raycast(const GraphicRaycaster& raycaster, glm::vec2 screenPoint, std::vector<RaycastResult>& results);
    // Every drawn graphic, back to front, appended to `items`.
    void BuildDrawList(std::vector<UIDrawItem>& items);

    // ---- layout ----
    // Queues the layout root above `rect` (the top of its chain of layout groups) for a rebuild.
    void MarkLayoutForRebuild(RectTransform& rect);
    // Runs every queued rebuild, parents first, until nothing more is queued.
    void RebuildLayouts();
    // Rebuilds the layout under `rect` at once (and whatever that queues).
    void RebuildLayoutNow(RectTransform& rect);
    bool IsRebuildingLayout() const { return _rebuildingLayout; }
    bool HasPendingLayout() const { return !_layoutQueue.empty(); }

    // ---- event systems ----
    void RegisterEventSystem(EventSystem& system);
    void UnregisterEventSystem(EventSystem& system);
    // The first registered event system that is active and enabled, else the first registered.
    EventSystem* CurrentEventSystem() const;

    // ---- text ----
    const std::shared_ptr<const Font>& DefaultFont() const { return _defaultFont; }
    // Text without a font of its own measures with this one (null restores the built-in font).
    void SetDefaultFont(std::shared_ptr<const Font> font);

    // Runs pending layouts and re-checks the screen (the event system calls it before routing).
    void PrepareFrame();

    void OnPhase(FramePhase phase) override;
    void OnComponentDestroyed(Component& component) override;

private:
    static constexpr int MaxLayoutRounds = 8;

    struct CanvasEntry {
        Canvas* canvas = nullptr;
        Canvas* root = nullptr;
        int parent = -1;  // index of the enclosing canvas entry
        GraphicRaycaster* raycaster = nullptr;
        int sortingLayer = 0;
        int sortingOrder = 0;
        int rootIndex = 0;
        float cameraDepth = 0.0f;
        bool overlay = true;
        bool drawn = false;  // refreshed per query
    };
    struct GraphicEntry {
        Graphic* graphic = nullptr;
        int canvas = 0;  // index into _canvasEntries
        int depth = 0;
    };

    void OnScreenResized(int width, int height);
    void EnsureOrder();
    void Collect(Transform& transform, int canvasIndex, Canvas& root, int rootIndex, int& depth);
    void RefreshCanvasVisibility();
    bool DrawsAbove(const GraphicEntry& a, const GraphicEntry& b) const;
    void RaycastEntries(const GraphicRaycaster* only, glm::vec2 screenPoint, std::vector<RaycastResult>& results);

    Scene& _scene;
    Screen& _screen;
    SortingLayers _layers;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<EventSystem>> _eventSystems;
    std::shared_ptr<const Font> _defaultFont;

    uint64_t _hierarchyRevision = 1;
    uint64_t _builtRevision = 0;
    unsigned _builtLayersRevision = 0;
    std::vector<Canvas*> _rootScratch;
    std::vector<CanvasEntry> _canvasEntries;
    std::vector<GraphicEntry> _graphics;  // draw order, back to front

    std::vector<Ref<RectTransform>> _layoutQueue;
    std::vector<Ref<RectTransform>> _layoutWork;
    bool _rebuildingLayout = false;
    glm::vec2 _lastScreenSize{0.0f};
};

} // namespace Engine

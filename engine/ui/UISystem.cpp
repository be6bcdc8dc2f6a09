/*
 * Keeps a cached list of a scene's graphics, sorted back to front, and serves both drawing and hit
 * testing from it: the draw list walks it forwards, hit tests walk it backwards. Each query first
 * calls EnsureOrder, which rebuilds the list only when a revision has moved, and then
 * RefreshCanvasVisibility, because enabled states are not part of the cache. Layout work is
 * separate: rectangles are queued by their topmost layout group and rebuilt in rounds from
 * PrepareFrame, after the root canvases have taken the current screen size.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || !r; });
}

// Number of RectTransform ancestors: parents rebuild before their children.
int HierarchyDepth(const Transform& t) {
    // Every Transform above counts, whatever its type: a top object gives 0, its grandchild 2.
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

bool IsUIComponent(const Component& c) {
    return dynamic_cast<const Graphic*>(&c) || dynamic_cast<const Canvas*>(&c) ||
           dynamic_cast<const GraphicRaycaster*>(&c) || dynamic_cast<const RectMask2D*>(&c) ||
           dynamic_cast<const CanvasGroup*>(&c);
}

// Masks and canvas groups between a graphic and its canvas that refuse the point.
bool PassesFilters(const Graphic& graphic, glm::vec2 screenPoint, const Camera* camera) {
    if (!CanvasGroup::AllowsRaycasts(graphic.GetSceneObject())) return false;
    // The walk starts at the graphic's own object and goes on to the top of the hierarchy. One
    // enabled mask that misses the point is enough to refuse it.
    for (const Transform* t = &graphic.GetTransform(); t; t = t->Parent()) {
        for (const auto& c : t->GetSceneObject().Components()) {
            const auto* mask = dynamic_cast<const RectMask2D*>(c.get());
            if (mask && mask->IsActiveAndEnabled() && !mask->ContainsScreenPoint(screenPoint, camera)) return false;
        }
    }
    return true;
}

} // namespace

UISystem::UISystem(Scene& scene)
    : _scene(scene), _screen(scene.Service<Screen>()), _defaultFont(Font::Default()) {
    _canvases.reserve(16);
    _eventSystems.reserve(2);
    _rootScratch.reserve(16);
    _canvasEntries.reserve(32);
    _graphics.reserve(256);
    _layoutQueue.reserve(32);
    _layoutWork.reserve(32);
    _screen.Resized += Delegate<void(int, int)>(this, &UISystem::OnScreenResized);
    // Taken here so that the first PrepareFrame re-places the root canvases only if the size has
    // changed since.
    _lastScreenSize = ScreenSize();
    scene.SubscribePhase(FramePhase::Render, *this);
}

UISystem::~UISystem() {
    // The screen service is looked up again and its address compared, so the stored reference is
    // used only while that same screen is still registered with the scene.
    if (Screen* screen = _scene.FindService<Screen>(); screen == &_screen)
        _screen.Resized -= Delegate<void(int, int)>(this, &UISystem::OnScreenResized);
}

glm::vec2 UISystem::ScreenSize() const {
    return {static_cast<float>(_screen.Width()), static_cast<float>(_screen.Height())};
}

void UISystem::SetDefaultFont(std::shared_ptr<const Font> font) {
    _defaultFont = font ? std::move(font) : Font::Default();
}

// ---- canvases ----

void UISystem::RegisterCanvas(Canvas& canvas) {
    // A repeated registration returns before the revision moves, so it costs no rebuild of the
    // order.
    for (const auto& c : _canvases)
        if (c.Get() == &canvas) return;
    _canvases.emplace_back(canvas);
    MarkHierarchyChanged();
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    EraseRef(_canvases, canvas);
    MarkHierarchyChanged();
}

void UISystem::OnScreenResized(int, int) { RefreshRootCanvases(); }

void UISystem::RefreshRootCanvases() {
    _lastScreenSize = ScreenSize();
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Canvas* canvas = _canvases[i].Get();
        if (canvas && canvas->IsRootCanvas()) canvas->UpdateRootPlacement();
    }
}

void UISystem::PrepareFrame() {
    // Sizes come first, so that the layouts below are computed against root canvases that already
    // fit the screen.
    if (ScreenSize() != _lastScreenSize) RefreshRootCanvases();
    RebuildLayouts();
}

void UISystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) PrepareFrame();
}

void UISystem::OnComponentDestroyed(Component& component) {
    // The cached entries hold plain pointers to canvases, graphics and raycasters. The revision
    // must move when one is destroyed, or the next query would follow a dangling pointer.
    if (IsUIComponent(component)) MarkHierarchyChanged();
}

// ---- order ----

void UISystem::EnsureOrder() {
    if (_builtRevision == _hierarchyRevision && _builtLayersRevision == _layers.Revision()) return;
    // The revisions are recorded before the walk, so a change marked while collecting still
    // differs from them and causes another rebuild at the next query. The built revision starts at
    // 0 and the hierarchy's at 1, which forces the first build.
    _builtRevision = _hierarchyRevision;
    _builtLayersRevision = _layers.Revision();
    _canvasEntries.clear();
    _graphics.clear();

    _rootScratch.clear();
    for (const auto& ref : _canvases)
        if (Canvas* c = ref.Get(); c && c->IsRootCanvas()) _rootScratch.push_back(c);
    // Root canvases in hierarchy order: by the scene-root order of their top object, then creation.
    std::sort(_rootScratch.begin(), _rootScratch.end(), [](Canvas* a, Canvas* b) {
        const int ia = a->GetTransform().Root()->GetSiblingIndex();
        const int ib = b->GetTransform().Root()->GetSiblingIndex();
        return ia != ib ? ia < ib : a->Order() < b->Order();
    });
    for (size_t r = 0; r < _rootScratch.size(); ++r) {
        // Depth restarts at 0 for each root. That is enough, because DrawsAbove compares depths
        // only between graphics with the same root index.
        int depth = 0;
        Collect(_rootScratch[r]->GetTransform(), -1, *_rootScratch[r], static_cast<int>(r), depth);
    }
    // The swapped arguments put the lowest graphic first. Graphics under one root have different
    // depths, so the result does not depend on how the sort treats equals.
    std::sort(_graphics.begin(), _graphics.end(),
              [this](const GraphicEntry& a, const GraphicEntry& b) { return DrawsAbove(b, a); });
}

// Walks parents before children. `depth` is shared by the whole walk and `canvasIndex` is a copy
// for each branch: for a root canvas holding graphic A, a nested canvas with graphic B, then
// graphic C, the depths are 0, 1 and 2, while A and C point to the root's entry and B to the
// nested one.
void UISystem::Collect(Transform& transform, int canvasIndex, Canvas& root, int rootIndex, int& depth) {
    SceneObject& object = transform.GetSceneObject();
    // Leaves out the whole subtree, not just this object.
    if (object.IsDestroyRequested()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        CanvasEntry entry;
        entry.canvas = canvas;
        entry.root = &root;
        entry.parent = canvasIndex;
        entry.raycaster = object.GetComponent<GraphicRaycaster>();
        const Canvas& sorting = canvas->SortingCanvas();
        // A negative value from the table is raised to 0, so such a canvas sorts with layer 0.
        entry.sortingLayer = std::max(0, _layers.ValueOf(sorting.SortingLayerName()));
        entry.sortingOrder = sorting.SortingOrder();
        entry.rootIndex = rootIndex;
        entry.overlay = root.GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        if (!entry.overlay) {
            const Camera* camera = root.WorldCamera();
            entry.cameraDepth = camera ? camera->Depth() : 0.0f;
        }
        // Added before the children are visited, so a parent's index is lower than its children's;
        // RefreshCanvasVisibility relies on that. Entries are referred to by index because the
        // vector may move as it grows.
        _canvasEntries.push_back(entry);
        canvasIndex = static_cast<int>(_canvasEntries.size()) - 1;
    }
    // Disabled graphics are listed too and filtered by each query, so switching one on or off
    // needs no new order. Several graphics on one object take successive depths.
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) _graphics.push_back({g, canvasIndex, depth++});
    for (Transform* child : transform.Children()) Collect(*child, canvasIndex, root, rootIndex, depth);
}

bool UISystem::DrawsAbove(const GraphicEntry& a, const GraphicEntry& b) const {
    const CanvasEntry& ca = _canvasEntries[static_cast<size_t>(a.canvas)];
    const CanvasEntry& cb = _canvasEntries[static_cast<size_t>(b.canvas)];
    // Overlays draw over everything a camera draws; cameras draw in order of depth.
    if (ca.overlay != cb.overlay) return ca.overlay;
    // Camera depth outranks the sorting layer: a canvas at camera depth 2 in layer 0 draws above
    // one at depth 1 in layer 9. Overlays skip this test.
    if (!ca.overlay && ca.cameraDepth != cb.cameraDepth) return ca.cameraDepth > cb.cameraDepth;
    if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer > cb.sortingLayer;
    if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder > cb.sortingOrder;
    if (ca.rootIndex != cb.rootIndex) return ca.rootIndex > cb.rootIndex;
    return a.depth > b.depth;
}

void UISystem::RefreshCanvasVisibility() {
    // Entries list parents before children, so one pass settles the chain.
    for (CanvasEntry& e : _canvasEntries) {
        // A nested canvas that is enabled itself is still not drawn when the canvas around it is
        // not.
        const bool parentDrawn = e.parent < 0 || _canvasEntries[static_cast<size_t>(e.parent)].drawn;
        e.drawn = parentDrawn && e.canvas->IsActiveAndEnabled();
    }
}

// ---- hit testing ----

void UISystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    RaycastEntries(nullptr, screenPoint, results);
}

void UISystem::Raycast(const GraphicRaycaster& raycaster, glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    RaycastEntries(&raycaster, screenPoint, results);
}

void UISystem::RaycastEntries(const GraphicRaycaster* only, glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    EnsureOrder();
    RefreshCanvasVisibility();
    // The caller's list may already hold hits. With 3 in it, the first one added here still gets
    // index 0.
    const size_t first = results.size();
    // The test comes before the decrement, so a list of 3 is visited as 2, 1, 0 and an empty one
    // not at all, without the unsigned index wrapping.
    for (size_t i = _graphics.size(); i-- > 0;) {
        const GraphicEntry& entry = _graphics[i];
        const CanvasEntry& canvas = _canvasEntries[static_cast<size_t>(entry.canvas)];
        GraphicRaycaster* raycaster = canvas.raycaster;
        // The raycaster must sit on the graphic's nearest canvas; one on an outer canvas does not
        // serve a nested one.
        if (!canvas.drawn || !raycaster || !raycaster->IsActiveAndEnabled()) continue;
        if (only && raycaster != only) continue;
        Graphic& graphic = *entry.graphic;
        if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) continue;
        const RectTransform* rect = graphic.GetRectTransform();
        if (!rect) continue;
        const Camera* camera = canvas.overlay ? nullptr : canvas.root->WorldCamera();
        // A canvas a camera draws takes no taps while it has no live camera.
        if (!canvas.overlay && !(camera && camera->IsActiveAndEnabled())) continue;

        glm::vec3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, world)) continue;
        // The point is taken back into the rectangle's local space, so rotated and scaled elements
        // are tested against their true shape.
        if (!rect->GetRect().Contains(glm::vec2(rect->InverseTransformPoint(world)))) continue;
        if (!graphic.IsRaycastLocationValid(screenPoint, camera)) continue;
        if (!PassesFilters(graphic, screenPoint, camera)) continue;

        glm::vec3 origin, direction;
        RectTransformUtility::ScreenPointToRay(camera, screenPoint, origin, direction);
        const glm::vec3 forward = rect->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // A positive dot product means the graphic faces the same way as the ray, which shows its
        // front. For a ray along +z an unrotated graphic gives 1 and is kept; turned half round
        // about y it gives -1 and is skipped, as is one seen exactly edge-on at 0.
        if (raycaster->IgnoreReversedGraphics() && glm::dot(forward, direction) <= 0.0f) continue;

        RaycastResult hit;
        hit.sceneObject = Ref<SceneObject>(graphic.GetSceneObject());
        hit.module = Ref<Component>(raycaster);
        hit.graphic = Ref<Component>(&graphic);
        hit.distance = canvas.overlay ? 0.0f : glm::length(world - origin);
        hit.index = static_cast<int>(results.size() - first);
        hit.depth = entry.depth;
        hit.sortingLayer = canvas.sortingLayer;
        hit.sortingOrder = canvas.sortingOrder;
        // The position in the sorted list compares across all canvases, whereas `depth` has
        // meaning only within one root.
        hit.drawOrder = static_cast<int>(i);
        hit.worldPosition = world;
        hit.worldNormal = -forward;
        hit.screenPosition = screenPoint;
        results.push_back(hit);
    }
}

// ---- drawing ----

void UISystem::BuildDrawList(std::vector<UIDrawItem>& items) {
    EnsureOrder();
    RefreshCanvasVisibility();
    for (const GraphicEntry& entry : _graphics) {
        const CanvasEntry& canvas = _canvasEntries[static_cast<size_t>(entry.canvas)];
        const Graphic& graphic = *entry.graphic;
        if (!canvas.drawn || !graphic.IsActiveAndEnabled() || !graphic.GetRectTransform()) continue;
        UIDrawItem item;
        item.graphic = &graphic;
        item.canvas = canvas.canvas;
        item.alpha = CanvasGroup::EffectiveAlpha(graphic.GetSceneObject());
        item.sortingLayer = canvas.sortingLayer;
        item.sortingOrder = canvas.sortingOrder;
        item.depth = entry.depth;
        // Every enabled mask from the graphic's own object upwards narrows the clip. The first is
        // copied as it is, because the default rectangle does not stand for "unclipped".
        for (const Transform* t = &graphic.GetTransform(); t; t = t->Parent()) {
            const auto* mask = t->GetSceneObject().GetComponent<RectMask2D>();
            if (!mask || !mask->IsActiveAndEnabled()) continue;
            const Rect clip = mask->WorldClipRect();
            if (!item.clipped) {
                item.clipRect = clip;
            } else {
                const glm::vec2 lo = glm::max(item.clipRect.min(), clip.min());
                // Rectangles from (0,0) to (100,100) and from (60,20) to (160,80) meet from
                // (60,20) to (100,80), so the size is 40 by 60. Where they do not meet, the upper
                // corner is held at the lower one and the size becomes 0, not negative.
                const glm::vec2 hi = glm::max(lo, glm::min(item.clipRect.max(), clip.max()));
                item.clipRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            }
            item.clipped = true;
        }
        items.push_back(item);
    }
}

// ---- layout ----

void UISystem::MarkLayoutForRebuild(RectTransform& rect) {
    if (rect.GetSceneObject().IsDestroyRequested()) return;
    RectTransform* root = &rect;
    // The climb ends at the first parent without a layout group, so a group further up beyond such
    // a gap is not reached.
    for (RectTransform* parent = rect.ParentRect(); parent && LayoutRebuilder::HasLayoutGroup(*parent);
         parent = parent->ParentRect())
        root = parent;
    // With no group above and no controller on the rectangle itself, a rebuild would have nothing
    // to do.
    if (root == &rect && !LayoutRebuilder::HasLayoutController(rect)) return;
    for (const auto& queued : _layoutQueue)
        if (queued.Get() == root) return;
    _layoutQueue.emplace_back(root);
}

void UISystem::RebuildLayouts() {
    // A call made from inside a rebuild returns at once; the loop already running picks up
    // whatever was queued.
    if (_rebuildingLayout || _layoutQueue.empty()) return;
    _rebuildingLayout = true;
    // Sizes a rebuild sets queue their roots again; a second round that changes nothing settles it.
    int round = 0;
    for (; round < MaxLayoutRounds && !_layoutQueue.empty(); ++round) {
        // The swap leaves the queue empty for marks made during this round, so they wait for the
        // next one and do not disturb the list being walked.
        _layoutWork.swap(_layoutQueue);
        // Must come before the sort, whose comparison dereferences both references.
        std::erase_if(_layoutWork, [](const Ref<RectTransform>& r) { return !r; });
        std::sort(_layoutWork.begin(), _layoutWork.end(),
                  [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                      return HierarchyDepth(*a) < HierarchyDepth(*b);
                  });
        // Checked again, since an earlier rebuild in this round may have destroyed the rectangle.
        for (const auto& ref : _layoutWork)
            if (RectTransform* rect = ref.Get()) LayoutRebuilder::Rebuild(*rect);
        _layoutWork.clear();
    }
    _rebuildingLayout = false;
    if (!_layoutQueue.empty()) {
        Log::Once(LogLevel::Warning, "UILayoutUnsettled",
                  "UI layout did not settle within " + std::to_string(MaxLayoutRounds) +
                      " rounds; the rest waits for the next frame");
    }
}

void UISystem::RebuildLayoutNow(RectTransform& rect) {
    const bool outer = !_rebuildingLayout;
    _rebuildingLayout = true;
    LayoutRebuilder::Rebuild(rect);
    // Puts the flag back as it was: cleared for an outermost call, still set for one nested in a
    // running rebuild. Only the outermost call then works off the queue.
    _rebuildingLayout = !outer;
    if (outer) RebuildLayouts();
}

// ---- event systems ----

void UISystem::RegisterEventSystem(EventSystem& system) {
    for (const auto& e : _eventSystems)
        if (e.Get() == &system) return;
    _eventSystems.emplace_back(system);
}

void UISystem::UnregisterEventSystem(EventSystem& system) { EraseRef(_eventSystems, system); }

EventSystem* UISystem::CurrentEventSystem() const {
    for (const auto& e : _eventSystems)
        if (EventSystem* s = e.Get(); s && s->IsActiveAndEnabled()) return s;
    // Reached when none is active: with A and B both inactive, registered in that order, A is
    // returned. Null is left for a list without live entries.
    for (const auto& e : _eventSystems)
        if (EventSystem* s = e.Get()) return s;
    return nullptr;
}

} // namespace Engine

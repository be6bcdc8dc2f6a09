#pragma once

namespace Engine {

class Component;
class RectTransform;

// Runs the layout of a subtree: per axis (horizontal, then vertical) the elements calculate their
// sizes children first, then the controllers set rectangles parents first (self controllers such
// as a ContentSizeFitter before the groups on the same object).
class LayoutRebuilder {
public:
    // Queues the layout root above `rect` for the next rebuild (at the latest before drawing).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the subtree under `rect` at once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // One rebuild of the subtree under `root` (the UI system calls it for queued roots).
    static void Rebuild(RectTransform& root);

    static bool HasLayoutGroup(const RectTransform& rect);
    static bool HasLayoutController(const RectTransform& rect);
    // Enabled on an active object (also while its template is still being built).
    static bool IsLive(const Component& component);

private:
    static void Calculate(RectTransform& rect, bool horizontal);
    static void Control(RectTransform& rect, bool horizontal);
};

} // namespace Engine

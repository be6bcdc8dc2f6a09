/*
 * Lifts an element by giving its object a canvas with sorting of its own, and undoes that later.
 * Show borrows a canvas already on the object, saving its order and override flag, or adds one.
 * Hide tells the two cases apart by _source: a borrowed canvas gets the saved values back, an
 * added one is destroyed.
 */
#include "game/ui/widgets/OverlayCallout.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

void OverlayCallout::Show(int desiredSort) {
    Engine::SceneObject& object = GetSceneObject();
    // Skipped while a canvas is held, so a repeated Show can't save the lifted values over the
    // original ones.
    if (!_canvas) {
        if (Engine::Canvas* existing = object.GetComponent<Engine::Canvas>()) {
            _source = existing;
            _sourceSortingOrder = existing->SortingOrder();
            _sourceOverrideSorting = existing->OverrideSorting();
            _canvas = existing;
        } else {
            _canvas = object.AddComponent<Engine::Canvas>();
        }
    }
    _sortingOrder = desiredSort;
    if (!object.IsActiveSelf()) object.SetActive(true);
    if (Engine::Canvas* canvas = _canvas.Get(); canvas && !canvas->OverrideSorting()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(SortingLayer);
        canvas->SetSortingOrder(_sortingOrder);
    }
    // Only a raycaster added here is remembered, so Hide leaves one that was already there.
    if (object.GetComponent<Engine::Button>() && !object.GetComponent<Engine::GraphicRaycaster>())
        _raycaster = object.AddComponent<Engine::GraphicRaycaster>();
}

void OverlayCallout::Hide() {
    if (Engine::GraphicRaycaster* raycaster = _raycaster.Get()) GetScene().DestroyImmediate(raycaster);
    _raycaster = nullptr;
    if (Engine::Canvas* source = _source.Get()) {
        source->SetSortingOrder(_sourceSortingOrder);
        source->SetOverrideSorting(_sourceOverrideSorting);
    } else if (Engine::Canvas* added = _canvas.Get()) {
        GetScene().DestroyImmediate(added);
        // A later Show adds a fresh canvas.
        _canvas = nullptr;
    }
}

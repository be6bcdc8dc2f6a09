/*
 * Raises an object above its surroundings by overriding its canvas sorting, and undoes that on
 * request. Show borrows the object's canvas or adds one, and Hide relies on what Show recorded to
 * tell the two cases apart.
 */
#include "game/ui/coins/CalloutLift.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SortingLayers.h"

namespace Zorvex::Project::UI {

void CalloutLift::Show(int sortingOrder) {
    Engine::SceneObject& object = GetSceneObject();
    // Only the first Show records the original state. A repeated Show just changes the order,
    // otherwise the lifted values would be saved as the originals.
    if (!_shown) {
        Engine::Canvas* canvas = object.GetComponent<Engine::Canvas>();
        _addedCanvas = canvas == nullptr;
        if (canvas) {
            _overrideSorting = canvas->OverrideSorting();
            _sortingLayer = canvas->SortingLayerName();
            _sortingOrder = canvas->SortingOrder();
        } else {
            canvas = object.AddComponent<Engine::Canvas>();
        }
        _canvas = canvas;
        if (object.GetComponent<Engine::Button>() && !object.GetComponent<Engine::GraphicRaycaster>())
            _addedRaycaster = object.AddComponent<Engine::GraphicRaycaster>();
        _shown = true;
    }
    if (Engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(std::string(Engine::SortingLayers::CalloutLayer));
        canvas->SetSortingOrder(sortingOrder);
    }
}

void CalloutLift::Hide() {
    if (!_shown) return;
    _shown = false;
    // The added raycaster goes first, while the canvas it works with is still there.
    if (Engine::GraphicRaycaster* raycaster = _addedRaycaster.Get()) GetScene().DestroyImmediate(raycaster);
    _addedRaycaster = nullptr;
    Engine::Canvas* canvas = _canvas.Get();
    _canvas = nullptr;
    // The canvas may have been destroyed during the lift, which leaves nothing to restore.
    if (!canvas) return;
    if (_addedCanvas) {
        GetScene().DestroyImmediate(canvas);
        return;
    }
    canvas->SetSortingLayerName(_sortingLayer);
    canvas->SetSortingOrder(_sortingOrder);
    canvas->SetOverrideSorting(_overrideSorting);
}

} // namespace Zorvex::Project::UI

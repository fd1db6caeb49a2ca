/*
 * Connects pointer events and canvas geometry to the drag logic. Awake finds both rect transforms
 * and only then creates the presenter; the drag handlers pass it screen positions, and it calls
 * back into this component to measure and move the panel. Screen pixels become canvas units on the
 * way in, and SetLocalPosition turns canvas units into an anchored position on the way out.
 */
#include "packages/diagnostics/DragHandlerComponent.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace packages::diagnostics {

void DragHandlerComponent::Awake() {
    auto* canvas = GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) {
        engine::Log::Error(
            "Canvas is null: This class is intended for using in Canvas, please check where this object has been placed.");
        return;
    }
    auto* canvasRect = canvas->GetComponent<engine::ui::RectTransform>();
    if (!canvasRect) {
        engine::Log::Error(
            "Canvas's transform cannot be casted: This class needs Canvas's RectTransform object, otherwise it won't "
            "work.");
        return;
    }
    auto* panelRect = GetComponent<engine::ui::RectTransform>();
    if (!panelRect) {
        engine::Log::Error(
            "Panel's transform cannot be casted: This class needs panel's RectTransform object, otherwise it won't work.");
        return;
    }
    // Nothing is stored until both lookups have succeeded, so an early return leaves the presenter
    // empty and the drag handlers do nothing.
    _canvasRectTransform = canvasRect;
    _panelRectTransform = panelRect;
    _dragHandlerPresenter = std::make_unique<DragHandlerPresenterImpl>(this);
}

void DragHandlerComponent::OnBeginDrag(engine::ui::PointerEventData& event) {
    // The presenter's callbacks dereference both refs, so they are tested on each event along with
    // the presenter.
    if (_dragHandlerPresenter && _canvasRectTransform && _panelRectTransform) _dragHandlerPresenter->OnBeginDrag(event.position);
}

void DragHandlerComponent::OnDrag(engine::ui::PointerEventData& event) {
    if (_dragHandlerPresenter && _canvasRectTransform && _panelRectTransform) _dragHandlerPresenter->OnDrag(event.position);
}

void DragHandlerComponent::SetAsLastSibling(engine::ui::RectTransform& rect) { rect.Object().SetAsLastSibling(); }

// Worked example: a canvas of 1000x500 pixels at the origin, scale 2, pivot at its centre, and a
// panel anchored at the top-left corner (0, 1). The reference is (0, 500) and the canvas pivot
// (500, 250), so position (0, 0) gives an anchored position of (250, -125).
void DragHandlerComponent::SetLocalPosition(engine::ui::RectTransform& rect, engine::Vec2 position) {
    // From a position relative to the canvas's pivot to the anchored position the layout uses.
    const engine::ui::RectTransform& canvas = *_canvasRectTransform;
    const engine::Rect parent = canvas.ScreenRect();
    const float scale = canvas.PixelScale();
    // Guards the divisions below; the panel keeps its place.
    if (scale == 0) return;
    const engine::Vec2 anchorMin{parent.x + rect.anchorMin.x * parent.width, parent.y + rect.anchorMin.y * parent.height};
    const engine::Vec2 anchorMax{parent.x + rect.anchorMax.x * parent.width, parent.y + rect.anchorMax.y * parent.height};
    // With stretched anchors the reference lies between them at the panel's pivot fraction; when
    // both anchors coincide it is simply that point.
    const engine::Vec2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * rect.pivot.x,
                                 anchorMin.y + (anchorMax.y - anchorMin.y) * rect.pivot.y};
    const engine::Vec2 canvasPivot{parent.x + canvas.pivot.x * parent.width, parent.y + canvas.pivot.y * parent.height};
    rect.anchoredPosition = {position.x - (reference.x - canvasPivot.x) / scale,
                             position.y - (reference.y - canvasPivot.y) / scale};
    // Lay the panel out again now, so its corners tell where it went before the next frame.
    rect.Resolve(parent, scale);
}

std::array<engine::Vec3, 4> DragHandlerComponent::GetWorldCorners(engine::ui::RectTransform& rect) {
    return rect.GetWorldCorners();
}

bool DragHandlerComponent::ConvertScreenPointToLocalPoint(engine::ui::RectTransform& rect, engine::Vec2 screen,
                                                          engine::Vec2& local) {
    return rect.ScreenPointToLocal(screen, local);
}

}  // namespace packages::diagnostics

/*
 * Moves the panel in two passes per drag event: it is first placed where the pointer asks, its
 * corners are compared with the canvas's to update the clamp flags, and it is then placed again
 * with the clamped axes replaced by edge positions. OnBeginDrag must come first, because it
 * records the grab offset that OnDrag subtracts.
 */
#include <stdexcept>

#include "packages/diagnostics/DragHandlerPresenter.h"

namespace packages::diagnostics {

DragHandlerPresenterImpl::DragHandlerPresenterImpl(DragHandlerView* dragHandlerView)
    : _dragHandlerView(dragHandlerView) {
    if (_dragHandlerView == nullptr) throw std::invalid_argument("dragHandlerView");
}

void DragHandlerPresenterImpl::OnBeginDrag(engine::Vec2 screenPosition) {
    auto& panel = _dragHandlerView->PanelRectTransform();
    _dragHandlerView->SetAsLastSibling(panel);
    engine::Vec2 offset{};
    // A failed conversion keeps the offset of the previous drag.
    if (_dragHandlerView->ConvertScreenPointToLocalPoint(panel, screenPosition, offset)) _pointerOffset = offset;
}

void DragHandlerPresenterImpl::OnDrag(engine::Vec2 screenPosition) {
    auto& canvas = _dragHandlerView->CanvasRectTransform();
    auto& panel = _dragHandlerView->PanelRectTransform();
    engine::Vec2 local{};
    if (!_dragHandlerView->ConvertScreenPointToLocalPoint(canvas, screenPosition, local)) return;
    engine::Vec2 position{local.x - _pointerOffset.x, local.y - _pointerOffset.y};
    // This unclamped placement is what UpdateClamps measures. Without it the corners would still
    // be those of the last clamped position, and the panel could not be seen to cross an edge.
    _dragHandlerView->SetLocalPosition(panel, position);
    UpdateClamps();

    const engine::Rect canvasRect = _dragHandlerView->CanvasRect();
    const engine::Rect panelRect = _dragHandlerView->PanelRect();
    const engine::Vec2 canvasPivot = _dragHandlerView->CanvasPivot();
    const engine::Vec2 panelPivot = _dragHandlerView->PanelPivot();
    if (ClampedToRight) {
        // For a canvas 800 wide and a panel 200 wide, both with centred pivots, this gives 400 -
        // 100 = 300, and the left case below gives 100 - 400 = -300. Right is tested first, so it
        // wins if both flags are set.
        position.x = canvasRect.width * (1 - canvasPivot.x) - panelRect.width * (1 - panelPivot.x);
    } else if (ClampedToLeft) {
        position.x = panelRect.width * panelPivot.x - canvasRect.width * canvasPivot.x;
    }
    if (ClampedToTop) {
        position.y = canvasRect.height * (1 - canvasPivot.y) - panelRect.height * (1 - panelPivot.y);
    } else if (ClampedToBottom) {
        position.y = panelRect.height * panelPivot.y - canvasRect.height * canvasPivot.y;
    }
    _dragHandlerView->SetLocalPosition(panel, position);
}

// Corner 2 is top-right and corner 0 bottom-left. The comparisons are strict, so a panel exactly
// touching an edge does not count as over it.
void DragHandlerPresenterImpl::UpdateClamps() {
    const auto canvas = _dragHandlerView->GetWorldCorners(_dragHandlerView->CanvasRectTransform());
    const auto panel = _dragHandlerView->GetWorldCorners(_dragHandlerView->PanelRectTransform());
    // A flag that was set is cleared first, one move before the opposite side may be taken.
    if (panel[2].x > canvas[2].x) {
        ClampedToRight = true;
    } else if (ClampedToRight) {
        ClampedToRight = false;
    } else {
        ClampedToLeft = panel[0].x < canvas[0].x;
    }
    if (panel[2].y > canvas[2].y) {
        ClampedToTop = true;
    } else if (ClampedToTop) {
        ClampedToTop = false;
    } else {
        ClampedToBottom = panel[0].y < canvas[0].y;
    }
}

}  // namespace packages::diagnostics

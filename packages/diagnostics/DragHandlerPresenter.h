#pragma once
// Dragging a UI panel inside its canvas: the panel follows the pointer and snaps back to an edge it
// was pushed over. The view gives the geometry; positions are in the canvas's local units.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine::ui {
class RectTransform;
}

namespace packages::diagnostics {

class DragHandlerView {
public:
    virtual ~DragHandlerView() = default;
    virtual void SetAsLastSibling(engine::ui::RectTransform& rect) = 0;
    // The rect's position relative to its parent's pivot (the canvas's), in canvas units.
    virtual void SetLocalPosition(engine::ui::RectTransform& rect, engine::Vec2 position) = 0;
    // Bottom-left, top-left, top-right, bottom-right, on screen.
    virtual std::array<engine::Vec3, 4> GetWorldCorners(engine::ui::RectTransform& rect) = 0;
    virtual engine::ui::RectTransform& CanvasRectTransform() = 0;
    virtual engine::ui::RectTransform& PanelRectTransform() = 0;
    virtual engine::Rect CanvasRect() = 0;
    virtual engine::Vec2 CanvasPivot() = 0;
    virtual engine::Rect PanelRect() = 0;
    virtual engine::Vec2 PanelPivot() = 0;
    // The overlay canvas needs no camera: screen pixels map straight onto it.
    virtual bool ConvertScreenPointToLocalPoint(engine::ui::RectTransform& rect, engine::Vec2 screen,
                                                engine::Vec2& local) = 0;
};

class DragHandlerPresenter {
public:
    virtual ~DragHandlerPresenter() = default;
    virtual void OnBeginDrag(engine::Vec2 screenPosition) = 0;
    virtual void OnDrag(engine::Vec2 screenPosition) = 0;
};

class DragHandlerPresenterImpl final : public DragHandlerPresenter {
public:
    // Throws std::invalid_argument ("dragHandlerView") without a view.
    explicit DragHandlerPresenterImpl(DragHandlerView* dragHandlerView);

    void OnBeginDrag(engine::Vec2 screenPosition) override;
    void OnDrag(engine::Vec2 screenPosition) override;

    bool ClampedToLeft = true;
    bool ClampedToRight = false;
    bool ClampedToTop = false;
    bool ClampedToBottom = false;

private:
    void UpdateClamps();

    DragHandlerView* _dragHandlerView;
    engine::Vec2 _pointerOffset{};
};

}  // namespace packages::diagnostics

#pragma once
// Lets a UI panel be dragged inside its canvas; the panel must sit directly under the canvas.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "packages/diagnostics/DragHandlerPresenter.h"

namespace packages::diagnostics {

class DragHandlerComponent final : public engine::Behaviour,
                                   public DragHandlerView,
                                   public engine::ui::IBeginDragHandler,
                                   public engine::ui::IDragHandler {
public:
    DragHandlerComponent() = default;
    // The presenter talks back to the component that made it.
    DragHandlerComponent(const DragHandlerComponent&) = delete;

    // Outside a canvas, or without rect transforms, the error is logged and the panel does not drag.
    void Awake() override;

    void OnBeginDrag(engine::ui::PointerEventData& event) override;
    void OnDrag(engine::ui::PointerEventData& event) override;

    void SetAsLastSibling(engine::ui::RectTransform& rect) override;
    void SetLocalPosition(engine::ui::RectTransform& rect, engine::Vec2 position) override;
    std::array<engine::Vec3, 4> GetWorldCorners(engine::ui::RectTransform& rect) override;
    engine::ui::RectTransform& CanvasRectTransform() override { return *_canvasRectTransform; }
    engine::ui::RectTransform& PanelRectTransform() override { return *_panelRectTransform; }
    engine::Rect CanvasRect() override { return _canvasRectTransform->LocalRect(); }
    engine::Vec2 CanvasPivot() override { return _canvasRectTransform->pivot; }
    engine::Rect PanelRect() override { return _panelRectTransform->LocalRect(); }
    engine::Vec2 PanelPivot() override { return _panelRectTransform->pivot; }
    bool ConvertScreenPointToLocalPoint(engine::ui::RectTransform& rect, engine::Vec2 screen,
                                        engine::Vec2& local) override;

    const DragHandlerPresenterImpl* Presenter() const { return _dragHandlerPresenter.get(); }

private:
    std::unique_ptr<DragHandlerPresenterImpl> _dragHandlerPresenter;
    engine::Ref<engine::ui::RectTransform> _canvasRectTransform;
    engine::Ref<engine::ui::RectTransform> _panelRectTransform;
};

}  // namespace packages::diagnostics

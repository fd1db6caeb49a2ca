#pragma once
// A scroll view: its content rect moves inside the viewport by dragging, keeps moving with inertia
// after release, and stays inside the viewport's bounds.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IPointerDownHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Velocity left after one second of coasting.
    float decelerationRate = 0.135f;
    // Fires with the normalized position whenever the content moves.
    Event<Vec2> onValueChanged;

    // 0 shows the content's left/bottom edge, 1 its right/top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    void LateUpdate() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    RectTransform* View() const;
    // How far the content can move (canvas units) along each axis; zero when it fits.
    Vec2 ScrollRange() const;
    Vec2 ClampPosition(Vec2 anchored) const;
    void MoveContentTo(Vec2 anchored);
    bool _dragging = false;
    Vec2 _dragStartPointer;
    Vec2 _dragStartContent;
    Vec2 _velocity;
    Vec2 _lastPosition;
};

}  // namespace engine::ui

/*
 * Scrolls a content rect by changing its anchoredPosition, while the measuring is done on the
 * screen rects left by the last layout. Dragging, coasting and SetNormalizedPosition each work out
 * a wanted position and pass it to MoveContentTo, which clamps it, places the content again and
 * fires onValueChanged. The drag handlers and LateUpdate share _dragging and _velocity: LateUpdate
 * measures speed during a drag and spends it as inertia afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::ui {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Measured in screen pixels, so callers divide by the content's PixelScale before touching
// anchoredPosition. Content 800 px tall in a 300 px view gives 500; content that fits, or a rect
// not yet laid out, gives 0.
Vec2 ScrollRect::ScrollRange() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v || !c->LaidOut() || !v->LaidOut()) return {0, 0};
    const Rect cr = c->ScreenRect();
    const Rect vr = v->ScreenRect();
    return {std::max(0.0f, cr.width - vr.width), std::max(0.0f, cr.height - vr.height)};
}

// Compares the left/bottom edges: with a range of 500 px and the content's bottom 200 px below the
// view's, y is 0.4. An axis without range reports 0, which also avoids dividing by zero.
Vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    const Vec2 range = ScrollRange();
    if (!c || !v) return {0, 0};
    const Rect cr = c->ScreenRect();
    const Rect vr = v->ScreenRect();
    return {range.x > 0 ? std::clamp((vr.x - cr.x) / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp((vr.y - cr.y) / range.y, 0.0f, 1.0f) : 0.0f};
}

// The limits are the current position plus the distance the edge may still travel. With scale 2,
// view x 100, content x 0 and range 300, x may go from current - 100 to current + 50. This holds
// only while the screen rect matches anchoredPosition.
Vec2 ScrollRect::ClampPosition(Vec2 anchored) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    // Without a layout there are no bounds to clamp to, so the request passes through unchanged.
    if (!c || !v || !c->LaidOut() || !v->LaidOut() || c->PixelScale() == 0) return anchored;
    const float p = c->PixelScale();
    const Rect cr = c->ScreenRect();
    const Rect vr = v->ScreenRect();
    const Vec2 range = ScrollRange();
    const Vec2 current = c->anchoredPosition;
    Vec2 out = anchored;
    // The content's left/bottom edge may travel between the view's edge and range beyond it.
    out.x = range.x > 0 ? std::clamp(anchored.x, current.x + (vr.x - range.x - cr.x) / p, current.x + (vr.x - cr.x) / p)
                        : current.x;
    out.y = range.y > 0 ? std::clamp(anchored.y, current.y + (vr.y - range.y - cr.y) / p, current.y + (vr.y - cr.y) / p)
                        : current.y;
    if (!horizontal) out.x = current.x;
    if (!vertical) out.y = current.y;
    return out;
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 clamped = ClampPosition(anchored);
    // A move that the clamp cancels entirely fires no event.
    if (clamped == c->anchoredPosition) return;
    c->anchoredPosition = clamped;
    // Re-place the content now so further moves this frame start from where it is.
    if (SceneObject* parent = c->Object().Parent()) {
        if (const auto* prt = parent->GetComponent<RectTransform>(); prt && prt->LaidOut()) {
            c->Resolve(prt->ScreenRect(), prt->PixelScale());
        }
    }
    // Comes after Resolve because NormalizedPosition reads the screen rects, not anchoredPosition.
    onValueChanged.Invoke(NormalizedPosition());
}

// Turns the fraction into an edge position: 0.25 of a 400 px range puts the content's left edge
// 100 px left of the view's. An axis switched off by its flag still stays put, since MoveContentTo
// clamps the target.
void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v || !c->LaidOut() || c->PixelScale() == 0) return;
    const Vec2 range = ScrollRange();
    const Rect cr = c->ScreenRect();
    const Rect vr = v->ScreenRect();
    const float p = c->PixelScale();
    Vec2 target = c->anchoredPosition;
    if (range.x > 0) target.x += ((vr.x - std::clamp(n.x, 0.0f, 1.0f) * range.x) - cr.x) / p;
    if (range.y > 0) target.y += ((vr.y - std::clamp(n.y, 0.0f, 1.0f) * range.y) - cr.y) / p;
    _velocity = {};
    MoveContentTo(target);
}

void ScrollRect::OnPointerDown(PointerEventData& /*event*/) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* c = content.Get();
    if (!c) return;
    _dragging = true;
    _dragStartPointer = event.pressPosition;  // the content follows the finger from where it went down
    _dragStartContent = c->anchoredPosition;
    // Starting from the current position keeps movement from before the drag out of the first
    // speed sample.
    _lastPosition = c->anchoredPosition;
    _velocity = {};
    event.used = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* c = content.Get();
    if (!_dragging || !c || c->PixelScale() == 0) return;
    const float p = c->PixelScale();
    // Measured from the press point rather than the previous event, so rounding and clamping don't
    // add up over a drag. At scale 2, 60 px of pointer travel is 30 canvas units.
    const Vec2 delta{(event.position.x - _dragStartPointer.x) / p, (event.position.y - _dragStartPointer.y) / p};
    MoveContentTo({_dragStartContent.x + (horizontal ? delta.x : 0), _dragStartContent.y + (vertical ? delta.y : 0)});
    event.used = true;
}

// _velocity is kept, so LateUpdate can coast from it.
void ScrollRect::OnEndDrag(PointerEventData& /*event*/) { _dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (_dragging) {
        // Smoothed drag speed, carried on as inertia after release.
        const Vec2 instant{(c->anchoredPosition.x - _lastPosition.x) / dt, (c->anchoredPosition.y - _lastPosition.y) / dt};
        // Each frame closes half the gap to the measured speed: a steady 100 reads 50, 75, 87.5.
        // Holding the pointer still halves it the same way, so a pause before release weakens the
        // throw.
        _velocity = {_velocity.x + (instant.x - _velocity.x) * 0.5f, _velocity.y + (instant.y - _velocity.y) * 0.5f};
        _lastPosition = c->anchoredPosition;
        return;
    }
    if (!inertia) {
        _velocity = {};
        return;
    }
    // Below one canvas unit per second on both axes the coasting ends, as the decay alone would
    // never reach exactly zero soon.
    if (std::abs(_velocity.x) < 1 && std::abs(_velocity.y) < 1) {
        _velocity = {};
        return;
    }
    const Vec2 wanted{c->anchoredPosition.x + _velocity.x * dt, c->anchoredPosition.y + _velocity.y * dt};
    MoveContentTo(wanted);
    // Read back because MoveContentTo may have clamped the move.
    const Vec2 reached = c->anchoredPosition;
    // Hitting an edge stops that axis.
    if (std::abs(reached.x - wanted.x) > 0.001f) _velocity.x = 0;
    if (std::abs(reached.y - wanted.y) > 0.001f) _velocity.y = 0;
    // Raising the rate to dt makes the decay independent of frame rate: at 0.135, two half-second
    // steps keep about 0.367 each, 0.135 together.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    _velocity = {_velocity.x * keep, _velocity.y * keep};
}

}  // namespace engine::ui

/*
 * Converts between anchored layout values in canvas units and rects in screen pixels. Resolve
 * takes the parent's pixel rect and scale and stores the screen rect, local rect and pixel scale;
 * GetWorldCorners and ScreenPointToLocal read those stored results, so changed anchors or offsets
 * reach them only after the next Resolve. The offset methods are another view of sizeDelta and
 * anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine::ui {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize{0, 0};
    if (SceneObject* parent = Object().Parent()) {
        if (const auto* rt = parent->GetComponent<RectTransform>()) parentSize = rt->Size();
    }
    if (axis == Axis::Horizontal) {
        // The anchors already span part of the parent, and sizeDelta adds the rest: size 300 in a
        // parent of 400 with anchors 0.25 and 0.75 gives 300 - 200 = 100. Without a parent rect it
        // is the size itself.
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    // Needs the new sizeDelta from the line above: offsets 10 and 110 with pivot 0.5 give size 100
    // and position 60.
    anchoredPosition = {offsetMin.x + sizeDelta.x * pivot.x, offsetMin.y + sizeDelta.y * pivot.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect& r = _screenRect;
    // Bottom left, top left, top right, bottom right, in screen pixels with z 0.
    return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.y + r.height, 0}, Vec3{r.x + r.width, r.y + r.height, 0},
            Vec3{r.x + r.width, r.y, 0}};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    if (!_laidOut || _pixelScale == 0) return false;
    const Vec2 pivotScreen{_screenRect.x + _screenRect.width * pivot.x, _screenRect.y + _screenRect.height * pivot.y};
    const Vec3 scale = Object().LocalScale();
    const float sx = scale.x != 0 ? _pixelScale : 0;
    // _pixelScale already contains scale.x, so it is divided out for y: a parent scale of 2 with
    // local scale (0.5, 1.5) stores 1, and 1 × 1.5 / 0.5 = 3. On a zero scale local is left
    // untouched.
    const float sy = scale.x != 0 ? _pixelScale * scale.y / scale.x : 0;
    if (sx == 0 || sy == 0) return false;
    local = {(screen.x - pivotScreen.x) / sx, (screen.y - pivotScreen.y) / sy};
    return true;
}

void RectTransform::Resolve(const Rect& parent, float parentPixelScale) {
    const float p = parentPixelScale;
    const Vec2 amin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 amax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vec2 span{amax.x - amin.x, amax.y - amin.y};
    const Vec2 sizePx{span.x + sizeDelta.x * p, span.y + sizeDelta.y * p};
    // The pivot sits at its fraction of the anchor span plus the position: in a parent 800 wide at
    // x 0, both anchors at 0.5, position 10 and scale 2 give 400 + 20 = 420.
    const Vec2 pivotPx{amin.x + span.x * pivot.x + anchoredPosition.x * p,
                       amin.y + span.y * pivot.y + anchoredPosition.y * p};
    const Vec3 scale = Object().LocalScale();
    const float w = p != 0 ? sizePx.x / p : 0;
    const float h = p != 0 ? sizePx.y / p : 0;
    // Canvas units with the pivot at the origin, before the object's own scale.
    _localRect = {-pivot.x * w, -pivot.y * h, w, h};
    const Vec2 scaled{sizePx.x * scale.x, sizePx.y * scale.y};
    // Scaling happens around the pivot, which stays in place on screen.
    _screenRect = {pivotPx.x - scaled.x * pivot.x, pivotPx.y - scaled.y * pivot.y, scaled.x, scaled.y};
    _pixelScale = p * scale.x;
    _laidOut = true;
}

SceneObject& CreateUIObject(std::string name, SceneObject* parent) {
    SceneObject& object = World::Require().CreateObject(std::move(name), parent);
    // Layout groups skip children that lack this component.
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace engine::ui

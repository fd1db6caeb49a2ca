/*
 * Computes positions for a parent's children in a row, a column or a grid, and writes them into
 * the children's anchors, size and position. Each arrangement walks the children twice through the
 * same filter: first to count or measure, then to place. Offsets are worked out from the padded
 * top-left corner downwards, and PlaceTopLeft alone converts them to the upward y of the rects.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
// Inactive children and those without a RectTransform take no slot and leave no gap; the rest are
// visited in child order.
template <typename F>
void ForEachLaidOutChild(const RectTransform& self, F&& fn) {
    const SceneObject& o = self.Object();
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject& child = o.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* rt = child.GetComponent<RectTransform>()) fn(*rt);
    }
}

// Puts a child's rect with its top-left corner at (x, y) below and right of the parent's top-left.
void PlaceTopLeft(RectTransform& rt, float x, float y, float w, float h) {
    // Both anchors on one point make sizeDelta the full size. A 100 × 40 child with a centred
    // pivot at (10, 20) gets the position (60, -40). The child's earlier anchors are lost, its
    // pivot is kept.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = {w, h};
    rt.anchoredPosition = {x + w * rt.pivot.x, -(y + h * (1 - rt.pivot.y))};
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(const RectTransform& self, bool vertical) {
    const Vec2 size = self.Size();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const float mainAvail = vertical ? innerH : innerW;
    const float crossAvail = vertical ? innerW : innerH;
    const bool controlMain = vertical ? childControlHeight : childControlWidth;
    const bool controlCross = vertical ? childControlWidth : childControlHeight;
    const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;

    int count = 0;
    float total = 0;
    ForEachLaidOutChild(self, [&](RectTransform& rt) {
        ++count;
        // sizeDelta is taken as the child's size, which holds while its two anchors coincide, as
        // PlaceTopLeft leaves them.
        total += vertical ? rt.sizeDelta.y : rt.sizeDelta.x;
    });
    if (count == 0) return;
    const float gaps = spacing * static_cast<float>(count - 1);
    // Equal share per child: 320 available with three children and a spacing of 10 gives 100 each.
    const float shared = (mainAvail - gaps) / static_cast<float>(count);
    if (controlMain && expandMain) total = mainAvail - gaps;
    const float used = total + gaps;
    // Offsets count down from the top, hence one minus the vertical fraction on whichever axis is
    // vertical.
    const float mainFraction = vertical ? 1 - VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    const float crossFraction = vertical ? HorizontalFraction(childAlignment) : 1 - VerticalFraction(childAlignment);
    // Children that overflow make this negative: 140 used of 100 at fraction 0.5 starts at -20,
    // spilling equally at both ends.
    float cursor = (mainAvail - used) * mainFraction;
    if (controlMain && expandMain) cursor = 0;

    ForEachLaidOutChild(self, [&](RectTransform& rt) {
        float mainSize = vertical ? rt.sizeDelta.y : rt.sizeDelta.x;
        float crossSize = vertical ? rt.sizeDelta.x : rt.sizeDelta.y;
        // Along the main axis control and expand act only together; with just one of them the
        // child keeps its size. Across it, control alone caps the size at what is available.
        if (controlMain && expandMain) mainSize = shared;
        if (controlCross && expandCross) crossSize = crossAvail;
        else if (controlCross) crossSize = std::min(crossSize, crossAvail);
        const float crossOffset = (crossAvail - crossSize) * crossFraction;
        if (vertical) {
            PlaceTopLeft(rt, padding.left + crossOffset, padding.top + cursor, crossSize, mainSize);
        } else {
            PlaceTopLeft(rt, padding.left + cursor, padding.top + crossOffset, mainSize, crossSize);
        }
        cursor += mainSize + spacing;
    });
}

void GridLayoutGroup::Arrange(const RectTransform& self) {
    const Vec2 size = self.Size();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    int count = 0;
    ForEachLaidOutChild(self, [&](RectTransform&) { ++count; });
    if (count == 0) return;
    int columns = 1;
    switch (constraint) {
        case GridConstraint::Flexible:
            // n cells need n - 1 gaps, so one spacing is added before dividing: a width of 320
            // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact
            // fit from rounding down to 2. A step of zero or less puts all children in one row.
            columns = cellSize.x + spacing.x > 0
                          ? static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / (cellSize.x + spacing.x)))
                          : count;
            break;
        case GridConstraint::FixedColumnCount: columns = constraintCount; break;
        case GridConstraint::FixedRowCount:
            // Rounded up: 7 children in 3 rows need 3 columns.
            columns = (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
            break;
    }
    // Keeps the divisions below valid, and aligns by the columns in use when there are fewer
    // children than columns.
    columns = std::clamp(columns, 1, count);
    const int rows = (count + columns - 1) / columns;
    const float usedW = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // The grid is aligned as one block; a part-filled last row starts at the block's left edge.
    const float startX = padding.left + (innerW - usedW) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (innerH - usedH) * (1 - VerticalFraction(childAlignment));
    int index = 0;
    ForEachLaidOutChild(self, [&](RectTransform& rt) {
        const int col = index % columns;
        const int row = index / columns;
        PlaceTopLeft(rt, startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                     startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
        ++index;
    });
}

}  // namespace engine::ui

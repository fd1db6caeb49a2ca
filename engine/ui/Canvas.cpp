/*
 * Keeps a list of the enabled canvases, picks and sorts the roots among them for drawing, and
 * works out how many pixels a canvas unit covers. OnEnable and OnDisable maintain the list; each
 * canvas remembers its own index in it, and the two must stay in step.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    // Blending logarithms gives a geometric mix: on a 2160 × 1920 screen with a 1080 × 1920
    // reference the ratios are 2 and 1, and a match of 0.5 gives 2^0.5, about 1.41, not 1.5.
    return std::exp2(logW + (logH - logW) * match);
}

void Canvas::OnEnable() {
    static std::uint64_t next = 0;
    _order = ++next;
    _slot = static_cast<int>(EnabledCanvases().size());
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    auto& list = EnabledCanvases();
    if (_slot >= 0 && _slot < static_cast<int>(list.size()) && list[static_cast<std::size_t>(_slot)] == this) {
        // The last canvas fills the gap: disabling A in [A, B, C] leaves [C, B], and C's slot
        // becomes 0.
        list[static_cast<std::size_t>(_slot)] = list.back();
        list[static_cast<std::size_t>(_slot)]->_slot = _slot;
        list.pop_back();
    }
    _slot = -1;
}

void Canvas::SortedRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : EnabledCanvases()) {
        const SceneObject* parent = c->Object().Parent();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // nested canvases draw with their root
        if (!c->Object().ActiveInHierarchy()) continue;
        out.push_back(c);
    }
    // The enabled list is unordered; enabling order breaks ties. Insertion sort: few canvases, no allocation.
    for (std::size_t i = 1; i < out.size(); ++i) {
        // Sort orders 5, 0, 5 with enabling numbers 2, 3, 1 come out as 0 (3), 5 (1), 5 (2).
        Canvas* c = out[i];
        std::size_t j = i;
        while (j > 0 && (out[j - 1]->sortingOrder > c->sortingOrder ||
                         (out[j - 1]->sortingOrder == c->sortingOrder && out[j - 1]->_order > c->_order))) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = c;
    }
}

}  // namespace engine::ui

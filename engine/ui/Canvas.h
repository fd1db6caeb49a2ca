#pragma once
// The root of a UI tree, drawn over the 3D view. It scales a reference layout (1080 × 1920 by default)
// to the screen, matching width, height or a blend of both; canvases draw in increasing sort order.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height; between them the scale blends logarithmically.
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;  // for ConstantPixelSize

    // Screen pixels per canvas unit for the current screen size.
    float ScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled root canvases of the current world sorted by sort order (stable); for the UI system.
    static void SortedRoots(std::vector<Canvas*>& out);

private:
    int _slot = -1;
    std::uint64_t _order = 0;  // enabling order, breaks ties between equal sort orders
};

}  // namespace engine::ui

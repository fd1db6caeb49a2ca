#pragma once
// Modifiers of how a subtree is drawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Draws the graphics of its object again behind them, shifted to the four diagonals, in one colour.
class Outline final : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // canvas units
};

// Clips the object's descendants to its rect, for drawing and for pointer events.
class Mask final : public Component {
public:
    // Whether the object's own graphic is drawn too.
    bool showMaskGraphic = true;
};

}  // namespace engine::ui

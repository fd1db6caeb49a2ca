#pragma once
// Base of everything the UI draws (images, texts): a colour, the raycast-target flag, and the hook
// that turns the element into overlay quads once its rect is laid out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/render/Overlay.h"

namespace engine::ui {

class RectTransform;
class DrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointer events can land on this element (it then also hides what lies below).
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; controls tint their graphic through it.
    Color tint = Color::White();
    Color DrawColor(float alpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    }

    RectTransform* GetRectTransform() const;
    // Draws the element; alpha is the combined canvas-group alpha.
    virtual void Draw(DrawContext& context, const engine::Rect& screenRect, float alpha) = 0;
    // Extra hit test inside the rect (a filled image only takes its filled part).
    virtual bool HitTest(const engine::Rect& screenRect, Vec2 screen) const { return screenRect.Contains(screen); }
};

}  // namespace engine::ui

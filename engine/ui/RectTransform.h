#pragma once
// The 2D placement of a UI object inside its parent's rect: anchors, pivot, anchored position, size.
// The scene object's own transform stays; only its local scale (x, y) is applied to the rect.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    // Fractions of the parent rect; equal min and max pin a point, different ones stretch.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchor reference point, in canvas units.
    Vec2 anchoredPosition{0, 0};
    // Size added to the anchored span (the whole size when the anchors meet), in canvas units.
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Stretch over the whole parent with no margins.
    void StretchToParent();
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Offsets of the rect's edges from its anchors (canvas units).
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    // Results of the last layout pass (run by the UI system every frame, or by ResolveLayout).
    // The rect in local canvas units, relative to the pivot.
    Rect LocalRect() const { return _localRect; }
    Vec2 Size() const { return {_localRect.width, _localRect.height}; }
    // The rect on screen in pixels, origin at the bottom left.
    Rect ScreenRect() const { return _screenRect; }
    // Corners on screen: bottom-left, top-left, top-right, bottom-right (z is 0).
    std::array<Vec3, 4> GetWorldCorners() const;
    // A screen point in this rect's local canvas units (relative to the pivot); false when not laid out.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const { return _laidOut && _screenRect.Contains(screen); }
    bool LaidOut() const { return _laidOut; }
    // Canvas units to pixels for this element (canvas scale times the local scales above it).
    float PixelScale() const { return _pixelScale; }

    // The layout pass: places this rect inside the parent's screen rect.
    void Resolve(const Rect& parentScreen, float parentPixelScale);

private:
    Rect _localRect{-50, -50, 100, 100};
    Rect _screenRect{};
    float _pixelScale = 1;
    bool _laidOut = false;
};

}  // namespace engine::ui

namespace engine::ui {
// A new scene object with a rect transform, under parent when given.
SceneObject& CreateUIObject(std::string name, SceneObject* parent = nullptr);
}  // namespace engine::ui

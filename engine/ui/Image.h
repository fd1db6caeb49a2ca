#pragma once
// A coloured or textured rect; optionally filled to a fraction horizontally, vertically or radially.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A part of an overlay texture; texture 0 is plain white. A sliced image keeps the border (left,
// bottom, right, top, as fractions of the sprite) at its size in canvas units and stretches the middle.
struct Sprite {
    TextureId texture = 0;
    Vec2 uv0{0, 0};
    Vec2 uv1{1, 1};
    Vec4 border{0, 0, 0, 0};
    // Canvas units the border takes on screen at pixelsPerUnit 1.
    Vec2 size{0, 0};
};

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    // Sliced images: the border is drawn at sprite size × this, never larger than half the rect.
    float pixelsPerUnitMultiplier = 1;
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    void Draw(DrawContext& context, const engine::Rect& screenRect, float alpha) override;
    bool HitTest(const engine::Rect& screenRect, Vec2 screen) const override;

private:
    float _fillAmount = 1;
};

// Shows what a camera renders into a texture (3D previews in the shop).
class RawImage final : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;
    Vec2 uv0{0, 0};
    Vec2 uv1{1, 1};
    void Draw(DrawContext& context, const engine::Rect& screenRect, float alpha) override;
};

}  // namespace engine::ui

#pragma once
// A flat textured quad in the world (sky backgrounds, decals), tinted by a colour.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<const Texture> texture;  // null: plain white
    float pixelsPerUnit = 100;
    // The sprite's size in world units; from the texture when zero.
    Vec2 size{0, 0};
    Vec2 WorldSize() const;
};

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    explicit SpriteRenderer(Sprite sprite, Color color = Color::White());

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws later among sprites

private:
    Sprite _sprite;
    Color _color = Color::White();
};

}  // namespace engine

#pragma once
// Materials: a shader kind and named properties. Renderers share one material or own an instance of it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
    Unlit,    // "_Color" × "_MainTex"
    Lit,      // the same, lit by the directional light and ambient, plus "_EmissionColor"
    RimTint,  // blocks: "_ColorTint" lit, plus a "_RimColor" rim towards the viewer, plus "_EmissionColor"
    Sprite,   // "_Color" × "_MainTex", never fogged: sky backdrops stay their own colour behind the fog
};

struct TextureSlot {
    std::shared_ptr<const Texture> texture;  // null: plain white
    Vec2 scale{1, 1};                        // tiling
    Vec2 offset{0, 0};
};

class Material {
public:
    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);
    // A copy is an independent instance with the same properties.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ShaderKind Shader() const { return _shader; }
    void SetShader(ShaderKind shader);

    // Colour properties; the shader's own start at their defaults, others exist once set.
    // A missing property reads as opaque black.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    // "_Color" and "_MainTex", the ones most code touches.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    // Texture properties, "_MainTex" by default.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view name = "_MainTex") const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name = "_MainTex") const;
    const TextureSlot& MainTexture() const;

    // Changes on every change, to a value no other material had; devices and picture signatures compare it.
    std::uint64_t Version() const { return _version; }

private:
    struct ColorProperty {
        std::string name;
        Color value;
    };
    struct FloatProperty {
        std::string name;
        float value;
    };
    struct TextureProperty {
        std::string name;
        TextureSlot slot;
    };
    const ColorProperty* FindColor(std::string_view name) const;
    const TextureProperty* FindTexture(std::string_view name) const;
    TextureProperty& TextureFor(std::string_view name);

    std::string _name;
    ShaderKind _shader;
    std::vector<ColorProperty> _colors;
    std::vector<FloatProperty> _floats;
    std::vector<TextureProperty> _textures;
    std::uint64_t _version = NextVersion();
    static std::uint64_t NextVersion();
};

using MaterialPtr = std::shared_ptr<Material>;

// A new shared material, the form scene builders use.
MaterialPtr MakeMaterial(std::string name, ShaderKind shader, Color color = Color::White());

}  // namespace engine

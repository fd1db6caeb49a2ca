/*
 * Stores a material's colours, floats and textures as small lists searched by name. Setters
 * overwrite an entry or append a new one, and getters fall back to a fixed default when the name
 * is absent. Nothing is ever removed, so values outlive a change of shader. Every property or
 * shader change also takes a fresh number from NextVersion, which is how users of a material
 * notice it.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
constexpr std::string_view kMainTex = "_MainTex";
}

std::uint64_t Material::NextVersion() {
    // One counter for all materials: a material made where a freed one lived never repeats its version.
    static std::atomic<std::uint64_t> next{1};
    // fetch_add returns the old value, so the first version handed out is 2. Relaxed order is
    // enough because only uniqueness matters; no other data is published through the counter.
    return next.fetch_add(1, std::memory_order_relaxed) + 1;
}

Material::Material(std::string name, ShaderKind shader) : _name(std::move(name)), _shader(ShaderKind::Unlit) {
    SetShader(shader);
    // "_MainTex" must be the first texture entry, since MainTexture() returns the front without a
    // search.
    _textures.push_back({std::string(kMainTex), {}});
}

void Material::SetShader(ShaderKind shader) {
    _shader = shader;
    // Each shader's own properties exist from the start; values already set are kept.
    auto ensure = [&](std::string_view name, Color value) {
        // Appends only when the name is missing, so going from RimTint to Lit and back keeps a
        // tint set earlier.
        if (!FindColor(name)) _colors.push_back({std::string(name), value});
    };
    ensure("_Color", Color::White());
    if (shader == ShaderKind::Lit || shader == ShaderKind::RimTint) ensure("_EmissionColor", Color::Black());
    if (shader == ShaderKind::RimTint) {
        ensure("_ColorTint", Color::White());
        ensure("_RimColor", Color::Black());
        if (std::none_of(_floats.begin(), _floats.end(), [](const FloatProperty& f) { return f.name == "_RimPower"; })) {
            _floats.push_back({"_RimPower", 3.0f});
        }
    }
    _version = NextVersion();
}

const Material::ColorProperty* Material::FindColor(std::string_view name) const {
    for (const auto& c : _colors) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

const Material::TextureProperty* Material::FindTexture(std::string_view name) const {
    for (const auto& t : _textures) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// The reference points into _textures and is valid only until the next append, so callers write
// through it at once. Setting just a scale or offset for a new name also creates the entry, with a
// null texture.
Material::TextureProperty& Material::TextureFor(std::string_view name) {
    for (auto& t : _textures) {
        if (t.name == name) return t;
    }
    _textures.push_back({std::string(name), {}});
    return _textures.back();
}

bool Material::HasProperty(std::string_view name) const {
    if (FindColor(name) || FindTexture(name)) return true;
    return std::any_of(_floats.begin(), _floats.end(), [&](const FloatProperty& f) { return f.name == name; });
}

Color Material::GetColor(std::string_view name) const {
    const ColorProperty* c = FindColor(name);
    return c ? c->value : Color::Black();
}

void Material::SetColor(std::string_view name, Color value) {
    // Taken even when the value set equals the old one, so needless sets still look like changes.
    _version = NextVersion();
    for (auto& c : _colors) {
        if (c.name == name) {
            c.value = value;
            return;
        }
    }
    _colors.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const {
    for (const auto& f : _floats) {
        if (f.name == name) return f.value;
    }
    return 0;
}

void Material::SetFloat(std::string_view name, float value) {
    _version = NextVersion();
    for (auto& f : _floats) {
        if (f.name == name) {
            f.value = value;
            return;
        }
    }
    _floats.push_back({std::string(name), value});
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    TextureFor(name).slot.texture = std::move(texture);
    _version = NextVersion();
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const TextureProperty* t = FindTexture(name);
    return t ? t->slot.texture : nullptr;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    TextureFor(name).slot.scale = scale;
    _version = NextVersion();
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const TextureProperty* t = FindTexture(name);
    // A missing texture reads as scale 1 and offset 0, which leaves uvs unchanged.
    return t ? t->slot.scale : Vec2{1, 1};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    TextureFor(name).slot.offset = offset;
    _version = NextVersion();
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const TextureProperty* t = FindTexture(name);
    return t ? t->slot.offset : Vec2{0, 0};
}

const TextureSlot& Material::MainTexture() const { return _textures.front().slot; }

MaterialPtr MakeMaterial(std::string name, ShaderKind shader, Color color) {
    auto m = std::make_shared<Material>(std::move(name), shader);
    m->SetMainColor(color);
    // RimTint materials get the colour under both names; otherwise "_ColorTint" would stay at the
    // white SetShader gives it.
    if (shader == ShaderKind::RimTint) m->SetColor("_ColorTint", color);
    return m;
}

}  // namespace engine

/*
 * Folds what one camera's picture depends on into a single 64-bit number. One Hasher takes in the
 * view, the lighting, the meshes in the camera's visible run and then its effects. The order of
 * the calls is part of the result, so the same draws in another order hash differently.
 */
#include "engine/render/PictureSignature.h"

namespace engine {
namespace {

// 64-bit FNV-1a over the bytes given.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            _h ^= p[i];
            _h *= 1099511628211ull;
        }
    }
    template <typename T>
    void Value(const T& value) {
        // Hashes raw memory, so T must have no padding, whose bytes could differ between equal
        // values.
        Bytes(&value, sizeof value);
    }
    void Texture(const engine::Texture* t) {
        // The version goes in beside the id so that a texture edited in place changes the result;
        // null counts as two zeros.
        Value(t ? t->Id() : 0);
        Value(t ? t->Version() : 0);
    }
    void Material(const engine::Material* m) {
        // The address serves as the material's identity, so results are comparable only within one
        // run of the program.
        Value(reinterpret_cast<std::uintptr_t>(m));
        Value(m ? m->Version() : 0);
        // A texture's pixels can change without its material changing.
        Texture(m ? m->MainTexture().texture.get() : nullptr);
    }
    std::uint64_t Result() const { return _h; }

private:
    std::uint64_t _h = 14695981039346656037ull;
};

void AddMesh(Hasher& h, const MeshDraw& d) {
    h.Value(d.mesh ? d.mesh->Id() : 0);
    h.Value(d.mesh ? d.mesh->Version() : 0);
    h.Material(d.material);
    h.Texture(d.texture);
    h.Bytes(&d.model.m[0][0], sizeof d.model.m);
    h.Value(d.tint);
    h.Value(d.sprite);
}

}  // namespace

std::uint64_t PictureSignature(const RenderFrame& frame, const CameraView& view) {
    Hasher h;
    h.Bytes(&view.viewProjection.m[0][0], sizeof view.viewProjection.m);
    h.Value(view.position);
    h.Value(view.clearFlags);
    h.Value(view.background);
    h.Value(view.width);
    h.Value(view.height);
    const Lighting& l = frame.lighting;
    h.Value(l.hasLight);
    h.Value(l.lightDirection);
    h.Value(l.lightColor);
    h.Value(l.ambient);
    h.Value(l.fog);
    h.Value(l.fogColor);
    h.Value(l.fogStart);
    h.Value(l.fogEnd);
    // The run indexes frame.visible, whose entries in turn index frame.meshes, so both must be
    // filled before this is called.
    for (int k = view.drawn.first; k < view.drawn.first + view.drawn.count; ++k) {
        AddMesh(h, frame.meshes[static_cast<std::size_t>(frame.visible[static_cast<std::size_t>(k)])]);
    }
    for (const EffectDraw& e : frame.effects) {
        // Effects have no run per camera, so the layer mask is applied here.
        if (e.vertexCount == 0 || !view.Draws(e.layer)) continue;
        h.Material(e.material);
        for (int v = e.firstVertex; v < e.firstVertex + e.vertexCount; ++v) h.Value(frame.effectVertices[static_cast<std::size_t>(v)]);
    }
    return h.Result();
}

}  // namespace engine

#pragma once
// What one frame draws, gathered by the render system and handed to the device.
// The pointers in it are valid for the frame only; devices copy what they keep.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class SceneObject;

inline constexpr int kRenderLayers = 32;

// A run of `RenderFrame::meshes` or of `RenderFrame::visible`.
struct MeshRange {
    int first = 0;
    int count = 0;
};

struct CameraView {
    const Camera* camera = nullptr;
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec3 position;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    int width = 0;   // pixels of the screen or of the target texture
    int height = 0;
    RenderTexture* target = nullptr;
    std::uint32_t cullingMask = ~0u;
    // False when the target already holds exactly this picture (nothing the camera sees changed): the
    // device leaves it as it is. Cameras that draw to the screen always draw.
    bool redraw = true;
    // Its run of `RenderFrame::visible`: the meshes and sprites on its layers that may be in its view.
    MeshRange drawn;
    bool Draws(int layer) const { return layer >= 0 && layer < kRenderLayers && (cullingMask >> layer & 1u) != 0; }
};

struct MeshDraw {
    const SceneObject* object = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model;
    const Texture* texture = nullptr;  // a sprite's picture, in place of the material's main texture
    Color tint = Color::White();  // sprites' colour; white otherwise
    bool sprite = false;
    int order = 0;                // sprites' sorting order
    int layer = 0;                // the object's layer, matched against each camera's culling mask
    int sequence = 0;             // gathering order, keeps sorting deterministic
    float depth = 0;              // squared distance from the first camera that draws the layer
};

enum class EffectKind { Particles, Line, Trail };

// Camera-facing geometry built on the CPU: particles, lines and trails.
struct EffectVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct EffectDraw {
    const SceneObject* object = nullptr;
    const Material* material = nullptr;  // may be null: vertex colour only
    EffectKind kind = EffectKind::Particles;
    int elementCount = 0;   // particles, or points of a line or trail
    int firstVertex = 0;    // into RenderFrame::effectVertices, triangles
    int vertexCount = 0;
    int layer = 0;
};

struct Lighting {
    bool hasLight = false;
    Vec3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::White();
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0;
    float fogEnd = 300;
};

struct RenderFrame {
    int width = 0;
    int height = 0;
    int frameNumber = 0;
    std::vector<CameraView> cameras;  // in drawing order
    std::vector<MeshDraw> meshes;     // opaque meshes by layer, then sprites by sorting order
    int opaqueCount = 0;              // meshes[0, opaqueCount) are the opaque ones
    std::array<MeshRange, kRenderLayers> layers{};  // each layer's opaque meshes, so a camera walks only its own
    std::vector<int> visible;         // each camera's meshes in view (indices into meshes, ascending), one run per camera
    std::vector<EffectVertex> effectVertices;
    std::vector<EffectDraw> effects;
    Lighting lighting;

    void Clear() {
        cameras.clear();
        meshes.clear();
        opaqueCount = 0;
        layers.fill({});
        visible.clear();
        effectVertices.clear();
        effects.clear();
    }
};

}  // namespace engine

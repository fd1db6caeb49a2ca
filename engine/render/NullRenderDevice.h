#pragma once
// The headless device: draws nothing, records what each frame would have drawn so tests can assert on it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

struct DrawnObject {
    std::string object;    // scene object name
    std::string mesh;      // mesh name ("Cube", ...), "Sprite" for sprites
    std::string material;  // material name, "" without one
    ShaderKind shader = ShaderKind::Unlit;
    // Colour properties at draw time (opaque black where the material lacks one).
    Color color;
    Color colorTint;
    Color rimColor;
    Color emissionColor;
    Color tint = Color::White();  // a sprite's colour
    Vec3 position;                // world position
    int layer = 0;
};

struct DrawnEffect {
    std::string object;
    EffectKind kind = EffectKind::Particles;
    int elementCount = 0;
};

struct DrawnText {
    std::string text;
    Rect rect;
};

struct FrameRecord {
    int frameNumber = 0;
    int width = 0;
    int height = 0;
    int cameraCount = 0;
    std::vector<std::uint32_t> cameraMasks;  // culling mask of each camera, in drawing order
    std::vector<std::uint8_t> cameraRedrawn;  // 1 where the camera drew, 0 where its target kept its picture
    Color background;  // of the first camera
    std::vector<DrawnObject> objects;
    std::vector<DrawnEffect> effects;
    std::vector<OverlayQuad> quads;
    std::vector<DrawnText> texts;

    // The first drawn object of that name, or null.
    const DrawnObject* Find(std::string_view objectName) const;
    int CountMesh(std::string_view meshName) const;
};

class NullRenderDevice final : public RenderDevice {
public:
    const char* DeviceName() const override { return "null"; }
    void RenderScene(const RenderFrame& frame) override;
    void FinishFrame() override;
    void PrepareTarget(RenderTexture& target) override;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    void Submit(const OverlayQuad& quad) override;
    void NoteText(std::string_view text, const Rect& rect) override;

    // The last complete frame, and the one being recorded.
    const FrameRecord& LastFrame() const { return _last; }
    int FramesFinished() const { return _finished; }
    bool TextureExists(TextureId id) const;
    int LiveTextureCount() const;

private:
    struct TextureInfo {
        int width = 0;
        int height = 0;
        bool live = false;
    };
    FrameRecord _current;
    FrameRecord _last;
    std::vector<TextureInfo> _textures;  // index = id − 1
    int _finished = 0;
};

}  // namespace engine

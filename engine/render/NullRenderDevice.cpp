/*
 * Turns each frame into a plain record instead of pixels, and tracks texture sizes and lifetimes
 * without keeping pixel data. RenderScene fills the cameras, objects and effects of the record in
 * progress, Submit and NoteText append quads and texts to that same record, and FinishFrame swaps
 * it to where LastFrame reads. Names are copied into strings, so a finished record does not depend
 * on the frame's pointers.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The pointer aims into this record's own vector, so it holds only until those objects are next
// overwritten or resized.
const DrawnObject* FrameRecord::Find(std::string_view objectName) const {
    for (const auto& o : objects) {
        if (o.object == objectName) return &o;
    }
    return nullptr;
}

int FrameRecord::CountMesh(std::string_view meshName) const {
    int n = 0;
    for (const auto& o : objects) n += o.mesh == meshName ? 1 : 0;
    return n;
}

void NullRenderDevice::RenderScene(const RenderFrame& frame) {
    _current.frameNumber = frame.frameNumber;
    _current.width = frame.width;
    _current.height = frame.height;
    _current.cameraCount = static_cast<int>(frame.cameras.size());
    _current.background = frame.cameras.empty() ? Color::Black() : frame.cameras.front().background;
    _current.cameraMasks.resize(frame.cameras.size());
    _current.cameraRedrawn.resize(frame.cameras.size());
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        _current.cameraMasks[i] = frame.cameras[i].cullingMask;
        _current.cameraRedrawn[i] = frame.cameras[i].redraw ? 1 : 0;
    }

    // Records are overwritten in place, so a steady scene records without allocating.
    _current.objects.resize(frame.meshes.size());
    // Draws come grouped by material: its colours are looked up once per run of draws sharing it.
    const Material* colouredBy = nullptr;
    // Tells "nothing looked up yet" apart from a null material, because colouredBy also starts as
    // null. Without it, a first draw that has no material would skip the lookup and miss its white
    // and black defaults.
    bool coloured = false;
    Color color, colorTint, rimColor, emissionColor;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshDraw& d = frame.meshes[i];
        DrawnObject& o = _current.objects[i];
        if (!coloured || d.material != colouredBy) {
            colouredBy = d.material;
            coloured = true;
            color = d.material ? d.material->GetColor("_Color") : Color::White();
            colorTint = d.material ? d.material->GetColor("_ColorTint") : Color::Black();
            rimColor = d.material ? d.material->GetColor("_RimColor") : Color::Black();
            emissionColor = d.material ? d.material->GetColor("_EmissionColor") : Color::Black();
        }
        o.object = d.object ? d.object->Name() : std::string_view();
        // Only draws that are not sprites read d.mesh, so those must carry one.
        o.mesh = d.sprite ? std::string_view("Sprite") : std::string_view(d.mesh->Name());
        o.material = d.material ? std::string_view(d.material->Name()) : std::string_view();
        o.shader = d.material ? d.material->Shader() : ShaderKind::Lit;
        o.color = color;
        o.colorTint = colorTint;
        o.rimColor = rimColor;
        o.emissionColor = emissionColor;
        o.tint = d.tint;
        o.position = d.model.GetTranslation();
        o.layer = d.layer;
    }
    _current.effects.resize(frame.effects.size());
    for (std::size_t i = 0; i < frame.effects.size(); ++i) {
        const EffectDraw& e = frame.effects[i];
        DrawnEffect& r = _current.effects[i];
        r.object = e.object ? std::string_view(e.object->Name()) : std::string_view();
        r.kind = e.kind;
        r.elementCount = e.elementCount;
    }
}

void NullRenderDevice::FinishFrame() {
    // The swap also hands the older record's buffers back to _current for reuse. RenderScene
    // overwrites the objects and effects there, but quads and texts are only ever appended, so
    // they have to be emptied here or old ones would show up again in the next frame.
    std::swap(_last, _current);
    _current.quads.clear();
    _current.texts.clear();
    ++_finished;
}

void NullRenderDevice::PrepareTarget(RenderTexture& target) {
    if (target.texture == 0 || !TextureExists(target.texture)) target.texture = CreateTexture(target.width, target.height, nullptr);
}

TextureId NullRenderDevice::CreateTexture(int width, int height, const std::uint8_t* /*rgba*/) {
    if (width <= 0 || height <= 0) {
        Log::Error(Cat("CreateTexture: bad size ", width, " x ", height));
        return 0;
    }
    // An id is the index plus one, which keeps 0 free for the plain white texel: the first texture
    // sits at index 0 and gets id 1. Entries are never erased, so the id of a destroyed texture is
    // not handed out again.
    _textures.push_back({width, height, true});
    return static_cast<TextureId>(_textures.size());
}

void NullRenderDevice::UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* /*rgba*/) {
    if (!TextureExists(id)) {
        Log::Error(Cat("UpdateTexture: no texture ", id));
        return;
    }
    const TextureInfo& t = _textures[id - 1];
    // A region may touch the edge: in a texture 64 wide, x 32 with width 32 passes, and width 33
    // is reported.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > t.width || y + height > t.height) {
        Log::Error(Cat("UpdateTexture: region outside texture ", id));
    }
}

void NullRenderDevice::DestroyTexture(TextureId id) {
    // Only the flag drops, since erasing the entry would shift the ids of all later textures.
    // Unknown and already destroyed ids are ignored.
    if (TextureExists(id)) _textures[id - 1].live = false;
}

// The range is tested first, so id 0 never reaches the id - 1 index, where it would wrap around.
bool NullRenderDevice::TextureExists(TextureId id) const { return id >= 1 && id <= _textures.size() && _textures[id - 1].live; }

int NullRenderDevice::LiveTextureCount() const {
    int n = 0;
    for (const auto& t : _textures) n += t.live ? 1 : 0;
    return n;
}

void NullRenderDevice::Submit(const OverlayQuad& quad) { _current.quads.push_back(quad); }

void NullRenderDevice::NoteText(std::string_view text, const Rect& rect) { _current.texts.push_back({std::string(text), rect}); }

}  // namespace engine

// Over 600 lines: the whole OpenGL ES state (programs, buffers, targets, passes) stays behind this one
// device, so no other file touches GL.
#include "engine/render/GlesRenderDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlesShaders.h"

namespace engine {
namespace {

constexpr int kInstanceFloats = 20;       // model matrix, then tint
constexpr int kMeshVertexFloats = 12;     // position, normal, uv, colour
constexpr int kEffectVertexFloats = 9;    // position, uv, colour
constexpr int kOverlayVertexFloats = 8;   // position, uv, colour
constexpr int kEvictAfterFrames = 300;    // uploads unused this long are released

// The eye and fog uniforms of the programs that fog what they draw (the shaders' shared Fogged()).
struct FogUniforms {
    // -1 is what GL returns for a uniform the program does not have, and glUniform calls on it are
    // ignored, so a name that is not found needs no special case.
    GLint eye = -1, enabled = -1, color = -1, range = -1;

    void Find(GLuint program) {
        eye = glGetUniformLocation(program, "u_eye");
        enabled = glGetUniformLocation(program, "u_fog");
        color = glGetUniformLocation(program, "u_fogColor");
        range = glGetUniformLocation(program, "u_fogRange");
    }
    // On the program in use.
    void Set(const Lighting& l, Vec3 eyePosition) const {
        glUniform3f(eye, eyePosition.x, eyePosition.y, eyePosition.z);
        glUniform1i(enabled, l.fog ? 1 : 0);
        glUniform3f(color, l.fogColor.r, l.fogColor.g, l.fogColor.b);
        glUniform2f(range, l.fogStart, l.fogEnd);
    }
};

struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection = -1, shader = -1, color = -1, colorTint = -1, rimColor = -1, emission = -1, rimPower = -1,
          texture = -1, textureST = -1, lightDirection = -1, lightColor = -1, ambient = -1;
    FogUniforms fog;
};

struct EffectProgram {
    GLuint id = 0;
    GLint viewProjection = -1, color = -1, texture = -1;
    FogUniforms fog;
};

struct OverlayProgram {
    GLuint id = 0;
    GLint screen = -1, texture = -1, alphaTexture = -1;
};

// The GL copy of one Mesh, found by the mesh's Id. A rejected mesh has an entry too: valid stays
// false, while vao and version record that this version was already looked at.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    int lastUsed = 0;
    bool valid = false;
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    int lastUsed = 0;
};

// The colour texture is not held here. It lives in overlayTextures under the id that keys
// State::targets, so whoever drops a Target must release that texture separately.
struct Target {
    GLuint fbo = 0, depth = 0;
    int width = 0, height = 0;
};

void SetColorUniform(GLint location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// Leaves the new texture bound on the active unit. A null rgba reserves storage with undefined
// content, as PrepareTarget does for render targets.
GLuint MakeTexture(int width, int height, const std::uint8_t* rgba, GLint wrap) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // No mipmaps are uploaded, so the filter must not ask for them; GL's default minification
    // filter would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

// Grows a streaming buffer when needed and replaces its content.
void Stream(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    // The buffer stays bound on return. Growing keeps the same buffer name, so vertex arrays that
    // point at it remain valid.
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        // At least doubling keeps reallocations rare: with capacity 100, a need of 120 gives 200
        // and a need of 500 gives 500. Capacity never shrinks.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

// All GL objects and per-frame scratch data of the device. RenderScene stores the screen size here
// for FinishFrame and ReadPixels, and the scratch vectors keep their memory between frames.
struct GlesRenderDevice::State {
    bool ready = false;
    MeshProgram mesh;
    EffectProgram effect;
    OverlayProgram overlay;
    // A 1 x 1 white texture that stands in wherever a draw has no texture or names one that no
    // longer exists.
    GLuint white = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    struct OverlayTextureInfo {
        GLuint id = 0;  // 0 once destroyed
        int width = 0, height = 0;
    };
    // Entries are never removed or reused, so a destroyed texture's id resolves to white and
    // cannot come to mean a newer picture.
    std::vector<OverlayTextureInfo> overlayTextures;  // index = id − 1
    // Keyed by the id of the target's colour texture.
    std::unordered_map<TextureId, Target> targets;
    GLuint instanceVbo = 0;
    std::size_t instanceCapacity = 0;
    std::vector<float> instanceData;
    GLuint effectVao = 0, effectVbo = 0;
    std::size_t effectCapacity = 0;
    std::vector<float> effectData;
    GLuint overlayVao = 0, overlayVbo = 0;
    std::size_t overlayCapacity = 0;
    std::vector<OverlayQuad> quads;
    std::vector<float> overlayData;
    // Counts RenderScene calls and is the clock that lastUsed is measured against.
    int frame = 0;
    int drawCalls = 0;
    int width = 0, height = 0;

    // Ids start at 1. Zero, an id past the end and a destroyed texture all give white, which
    // PrepareTarget also uses to notice that a target's texture is gone.
    GLuint OverlayTexture(TextureId id) const {
        if (id == 0 || id > overlayTextures.size()) return white;
        const GLuint t = overlayTextures[id - 1].id;
        return t ? t : white;
    }
    const GpuMesh* Upload(const Mesh& m);
    GLuint Upload(const Texture* t);
    void DrawMeshes(const RenderFrame& frame, const CameraView& view);
    void DrawEffects(const RenderFrame& frame, const CameraView& view);
    void SetFrameUniforms(const RenderFrame& frame, const CameraView& view);
    void Evict();
};

// Returns the mesh's GL copy, uploading it first if it is new or its version changed, or null if
// it cannot be drawn. The pointer leads into the map and holds until Evict erases the entry; later
// insertions do not move it.
const GpuMesh* GlesRenderDevice::State::Upload(const Mesh& m) {
    GpuMesh& g = meshes[m.Id()];
    g.lastUsed = frame;
    // The same version is not examined again, whether it was accepted or rejected.
    if (g.vao && g.version == m.Version()) return g.valid ? &g : nullptr;
    g.version = m.Version();
    if (!m.IsValid() || m.indices.empty()) {
        // Logs when a mesh is bad at first sight or turns bad after being drawable, but not for
        // further bad versions in a row.
        if (g.valid || !g.vao) Log::Error(Cat("Mesh '", m.Name(), "' has out-of-range indices or streams of the wrong length; not drawn"));
        g.valid = false;
        // A rejected mesh still gets a vertex array, because a non-zero vao marks it as seen.
        // Without it the check above would fail and the error would be logged on each use.
        if (!g.vao) glGenVertexArrays(1, &g.vao);
        return nullptr;
    }
    std::vector<float> data;
    data.reserve(m.vertices.size() * kMeshVertexFloats);
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3 p = m.vertices[i];
        // An empty stream gets a default for each vertex: normal up, uv zero, colour white. The
        // buffer layout is therefore the same for every mesh.
        const Vec3 n = m.normals.empty() ? Vec3::Up() : m.normals[i];
        const Vec2 uv = m.uvs.empty() ? Vec2{} : m.uvs[i];
        const Color c = m.colors.empty() ? Color::White() : m.colors[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    if (!g.vao) glGenVertexArrays(1, &g.vao);
    if (!g.vbo) glGenBuffers(1, &g.vbo);
    if (!g.ibo) glGenBuffers(1, &g.ibo);
    // The vertex array records the attribute pointers and the index buffer binding made while it
    // is bound, so drawing needs only this one bind plus the instance pointers.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // Twelve floats make a stride of 48 bytes, with the normal at byte 12, the uv at 24 and the
    // colour at 32.
    const GLsizei stride = kMeshVertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(8 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    // Per-instance attributes read from the shared instance buffer; their offsets are set per batch.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Attributes 4 to 7 take the model matrix's columns and 8 the tint. A divisor of 1 advances
    // them once per instance instead of once per vertex.
    for (GLuint a = 4; a <= 8; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    g.indexCount = static_cast<GLsizei>(m.indices.size());
    g.valid = true;
    return &g;
}

// Returns the GL name for a texture, or white for null. A changed version gets a whole new GL
// texture, so its size may differ from the previous one. A fresh upload also leaves that texture
// bound.
GLuint GlesRenderDevice::State::Upload(const Texture* t) {
    if (!t) return white;
    GpuTexture& g = textures[t->Id()];
    g.lastUsed = frame;
    if (g.id && g.version == t->Version()) return g.id;
    if (g.id) glDeleteTextures(1, &g.id);
    g.id = MakeTexture(t->Width(), t->Height(), t->Pixels().data(), GL_REPEAT);
    g.version = t->Version();
    return g.id;
}

// Runs on every 300th frame, so an entry goes 301 to 600 frames after its last use: one last used
// in frame 299 survives the pass at 300 (age 1) and goes at 600 (age 301). If it is needed again,
// Upload recreates it.
void GlesRenderDevice::State::Evict() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            // A mesh that was never valid has no buffers; GL ignores deletion of name 0.
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (frame - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Sets what stays constant for one camera. Uniform values belong to their program and survive
// switching, so both programs are filled here and DrawMeshes and DrawEffects only select theirs.
void GlesRenderDevice::State::SetFrameUniforms(const RenderFrame& f, const CameraView& view) {
    const Lighting& l = f.lighting;
    glUseProgram(mesh.id);
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, &view.viewProjection.m[0][0]);
    glUniform3f(mesh.lightDirection, l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
    // Without a light the colour is sent as black, so values from an earlier frame do not linger
    // in the program.
    const Color lc = l.hasLight ? l.lightColor : Color::Black();
    glUniform3f(mesh.lightColor, lc.r, lc.g, lc.b);
    glUniform3f(mesh.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
    mesh.fog.Set(l, view.position);
    // Samplers read unit 0, the unit DrawMeshes makes active before it binds textures.
    glUniform1i(mesh.texture, 0);
    glUseProgram(effect.id);
    glUniformMatrix4fv(effect.viewProjection, 1, GL_FALSE, &view.viewProjection.m[0][0]);
    effect.fog.Set(l, view.position);
    glUniform1i(effect.texture, 0);
}

// Draws one camera's visible meshes, joining neighbours that share mesh, material, sprite flag and
// texture into one instanced draw. It relies on RenderScene having streamed the instance data of
// all frame meshes, in the same order as f.meshes.
void GlesRenderDevice::State::DrawMeshes(const RenderFrame& f, const CameraView& view) {
    glUseProgram(mesh.id);
    glActiveTexture(GL_TEXTURE0);
    // Only what the render system found in this camera's view, in frame order (opaque, then sprites).
    const int* visible = f.visible.data() + view.drawn.first;
    const std::size_t n = static_cast<std::size_t>(view.drawn.count);
    std::size_t k = 0;
    while (k < n) {
        const auto i = static_cast<std::size_t>(visible[k]);
        const MeshDraw& first = f.meshes[i];
        // A run of instances ends where the camera skips one, since instances are read consecutively.
        std::size_t end = k + 1;
        // With visible indices 4, 5, 7 the run from 4 takes 5 (4 + 1) but stops at 7, which is not
        // 4 + 2. If their state matches, 4 and 5 become one draw and 7 starts the next run.
        while (end < n && static_cast<std::size_t>(visible[end]) == i + (end - k)) {
            const MeshDraw& next = f.meshes[i + (end - k)];
            // Meshes, materials and textures are compared by pointer, so two materials with equal
            // values still split a run.
            if (next.mesh != first.mesh || next.material != first.material || next.sprite != first.sprite || next.texture != first.texture) break;
            ++end;
        }
        const GpuMesh* g = first.mesh ? Upload(*first.mesh) : nullptr;
        // When the mesh is missing or rejected the whole run is skipped, and k still moves past it
        // below.
        if (g) {
            const Material* m = first.material;
            const ShaderKind kind = m ? m->Shader() : ShaderKind::Lit;
            glUniform1i(mesh.shader, static_cast<int>(kind));
            SetColorUniform(mesh.color, m ? m->GetColor("_Color") : Color::White());
            SetColorUniform(mesh.colorTint, m ? m->GetColor("_ColorTint") : Color::White());
            SetColorUniform(mesh.rimColor, m ? m->GetColor("_RimColor") : Color::Black());
            SetColorUniform(mesh.emission, m ? m->GetColor("_EmissionColor") : Color::Black());
            glUniform1f(mesh.rimPower, m && m->HasProperty("_RimPower") ? m->GetFloat("_RimPower") : 3.0f);
            const TextureSlot* slot = m ? &m->MainTexture() : nullptr;
            // A texture on the draw itself takes precedence over the material's main texture.
            const Texture* picture = first.texture ? first.texture : (slot ? slot->texture.get() : nullptr);
            glBindTexture(GL_TEXTURE_2D, Upload(picture));
            // Scale and offset belong to the material's texture slot, so a draw that brings its
            // own texture gets the identity, scale 1 and offset 0.
            if (slot && !first.texture) {
                glUniform4f(mesh.textureST, slot->scale.x, slot->scale.y, slot->offset.x, slot->offset.y);
            } else {
                glUniform4f(mesh.textureST, 1, 1, 0, 0);
            }
            // Sprites blend, show both sides and leave depth unwritten, so one sprite does not
            // hide another behind its transparent parts; they are still depth-tested. Both
            // branches set all three states because runs of either kind may follow each other.
            if (first.sprite) {
                glEnable(GL_BLEND);
                glDisable(GL_CULL_FACE);
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glEnable(GL_CULL_FACE);
                glDepthMask(GL_TRUE);
            }
            glBindVertexArray(g->vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            const GLsizei stride = kInstanceFloats * sizeof(float);
            // ES 3.0 instanced draws take no first-instance argument, so the attribute pointers
            // are moved instead. An instance is 80 bytes, so a run starting at mesh 4 reads from
            // byte 320.
            const std::size_t base = i * kInstanceFloats * sizeof(float);
            for (GLuint a = 0; a < 5; ++a) {
                glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + a * 4 * sizeof(float)));
            }
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - k));
            ++drawCalls;
        }
        k = end;
    }
    glBindVertexArray(0);
    // A sprite run may have left depth writes off.
    glDepthMask(GL_TRUE);
}

// Draws the effects after the camera's meshes, so they are tested against the depth those left.
// Effects are not in the visible list, hence the layer check on each one. Textures go to unit 0,
// which DrawMeshes made active.
void GlesRenderDevice::State::DrawEffects(const RenderFrame& f, const CameraView& view) {
    if (f.effects.empty() || f.effectVertices.empty()) return;
    glUseProgram(effect.id);
    glBindVertexArray(effectVao);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const EffectDraw& e : f.effects) {
        if (e.vertexCount == 0 || !view.Draws(e.layer)) continue;
        const Material* m = e.material;
        SetColorUniform(effect.color, m ? m->GetColor("_Color") : Color::White());
        glBindTexture(GL_TEXTURE_2D, m ? Upload(m->MainTexture().texture.get()) : white);
        // firstVertex counts vertices within the one buffer that RenderScene filled for all
        // effects and cameras.
        glDrawArrays(GL_TRIANGLES, e.firstVertex, e.vertexCount);
        ++drawCalls;
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Needs a current GL context, as do the destructor and all methods that draw or touch textures.
GlesRenderDevice::GlesRenderDevice() : _state(std::make_unique<State>()) {
    State& s = *_state;
    std::string error;
    s.mesh.id = gles::BuildProgram(gles::kMeshVertex, gles::kMeshFragment, error);
    // Each program is built only if the one before it succeeded. Testing the last id therefore
    // covers all three, and error still holds the message of the one that failed.
    if (s.mesh.id) s.effect.id = gles::BuildProgram(gles::kEffectVertex, gles::kEffectFragment, error);
    if (s.effect.id) s.overlay.id = gles::BuildProgram(gles::kOverlayVertex, gles::kOverlayFragment, error);
    if (!s.overlay.id) {
        Log::Error(Cat("OpenGL ES device unusable: ", error));
        // ready stays false, which makes the drawing and texture methods return early.
        return;
    }
    auto u = [](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    MeshProgram& m = s.mesh;
    m.viewProjection = u(m.id, "u_viewProjection");
    m.shader = u(m.id, "u_shader");
    m.color = u(m.id, "u_color");
    m.colorTint = u(m.id, "u_colorTint");
    m.rimColor = u(m.id, "u_rimColor");
    m.emission = u(m.id, "u_emission");
    m.rimPower = u(m.id, "u_rimPower");
    m.texture = u(m.id, "u_texture");
    m.textureST = u(m.id, "u_textureST");
    m.lightDirection = u(m.id, "u_lightDirection");
    m.lightColor = u(m.id, "u_lightColor");
    m.ambient = u(m.id, "u_ambient");
    m.fog.Find(m.id);
    EffectProgram& e = s.effect;
    e.viewProjection = u(e.id, "u_viewProjection");
    e.color = u(e.id, "u_color");
    e.texture = u(e.id, "u_texture");
    e.fog.Find(e.id);
    OverlayProgram& o = s.overlay;
    o.screen = u(o.id, "u_screen");
    o.texture = u(o.id, "u_texture");
    o.alphaTexture = u(o.id, "u_alphaTexture");

    const std::uint8_t white[4] = {255, 255, 255, 255};
    s.white = MakeTexture(1, 1, white, GL_REPEAT);
    // Must exist before the first mesh upload, which ties its per-instance attributes to this
    // buffer.
    glGenBuffers(1, &s.instanceVbo);

    // Makes a vertex array over one interleaved float buffer, numbering attributes from 0 in the
    // order of sizes. For {3, 2, 4} the stride is 9 floats (36 bytes) and the attributes start at
    // bytes 0, 12 and 20.
    auto vertexArray = [](GLuint& vao, GLuint& vbo, std::initializer_list<int> sizes) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        int total = 0;
        for (int n : sizes) total += n;
        int offset = 0;
        GLuint index = 0;
        for (int n : sizes) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, total * static_cast<GLsizei>(sizeof(float)),
                                  reinterpret_cast<const void*>(static_cast<std::size_t>(offset) * sizeof(float)));
            offset += n;
            ++index;
        }
        glBindVertexArray(0);
    };
    vertexArray(s.effectVao, s.effectVbo, {3, 2, 4});
    vertexArray(s.overlayVao, s.overlayVbo, {2, 2, 4});

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again at the same depth replaces or blends over the
    // first.
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    s.ready = true;
}

// Also runs after a failed construction, where names are still 0 and GL ignores their deletion.
// The colour textures of render targets go with overlayTextures, so the targets loop frees only
// framebuffers and depth buffers.
GlesRenderDevice::~GlesRenderDevice() {
    State& s = *_state;
    for (auto& [id, g] : s.meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.id);
    for (const auto& t : s.overlayTextures) {
        if (t.id) glDeleteTextures(1, &t.id);
    }
    for (auto& [id, t] : s.targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteRenderbuffers(1, &t.depth);
    }
    const GLuint buffers[] = {s.instanceVbo, s.effectVbo, s.overlayVbo};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {s.effectVao, s.overlayVao};
    glDeleteVertexArrays(2, arrays);
    glDeleteTextures(1, &s.white);
    glDeleteProgram(s.mesh.id);
    glDeleteProgram(s.effect.id);
    glDeleteProgram(s.overlay.id);
}

bool GlesRenderDevice::IsReady() const { return _state->ready; }
// Scene draws of the latest RenderScene, plus the overlay's draws once FinishFrame has run.
int GlesRenderDevice::LastDrawCalls() const { return _state->drawCalls; }

// Streams the frame's instances and effect vertices once, then draws each camera that needs
// redrawing into its target or the screen. Overlay quads wait for FinishFrame.
void GlesRenderDevice::RenderScene(const RenderFrame& frame) {
    State& s = *_state;
    s.width = frame.width;
    s.height = frame.height;
    if (!s.ready) return;
    ++s.frame;
    s.drawCalls = 0;

    // Every mesh gets a slot whether or not a camera sees it, so the index in frame.meshes is also
    // the instance index for all cameras.
    s.instanceData.resize(frame.meshes.size() * kInstanceFloats);
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        float* dst = &s.instanceData[i * kInstanceFloats];
        // Copies the matrix as 16 consecutive floats, column by column, which is the order
        // attributes 4 to 7 read.
        std::memcpy(dst, &frame.meshes[i].model.m[0][0], 16 * sizeof(float));
        const Color t = frame.meshes[i].tint;
        dst[16] = t.r;
        dst[17] = t.g;
        dst[18] = t.b;
        dst[19] = t.a;
    }
    Stream(GL_ARRAY_BUFFER, s.instanceVbo, s.instanceCapacity, s.instanceData.data(), s.instanceData.size() * sizeof(float));

    s.effectData.resize(frame.effectVertices.size() * kEffectVertexFloats);
    for (std::size_t i = 0; i < frame.effectVertices.size(); ++i) {
        const EffectVertex& v = frame.effectVertices[i];
        float* d = &s.effectData[i * kEffectVertexFloats];
        d[0] = v.position.x, d[1] = v.position.y, d[2] = v.position.z, d[3] = v.uv.x, d[4] = v.uv.y;
        d[5] = v.color.r, d[6] = v.color.g, d[7] = v.color.b, d[8] = v.color.a;
    }
    Stream(GL_ARRAY_BUFFER, s.effectVbo, s.effectCapacity, s.effectData.data(), s.effectData.size() * sizeof(float));

    bool screenCleared = false;
    for (const CameraView& view : frame.cameras) {
        if (!view.redraw) continue;  // its target keeps last frame's picture
        Target* target = nullptr;
        if (view.target) {
            auto it = s.targets.find(view.target->texture);
            // A target that PrepareTarget has not registered has no framebuffer, so its camera is
            // skipped.
            if (it == s.targets.end()) continue;
            target = &it->second;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->fbo : 0);
        glViewport(0, 0, target ? target->width : frame.width, target ? target->height : frame.height);
        GLbitfield clear = 0;
        if (view.clearFlags == CameraClearFlags::SolidColor || view.clearFlags == CameraClearFlags::Skybox) {
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (view.clearFlags == CameraClearFlags::Depth) {
            clear = GL_DEPTH_BUFFER_BIT;
        }
        // If the first screen camera clears only depth, it gets a black colour and depth clear
        // instead; a second such camera then clears just depth and draws over the first one's
        // picture. Cameras with a target do not count.
        if (!target && !screenCleared && clear != (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT)) {
            // The first thing drawn to the screen starts from a defined picture.
            glClearColor(0, 0, 0, 1);
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        }
        if (!target) screenCleared = true;
        // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
        // content.
        glDepthMask(GL_TRUE);
        if (clear) glClear(clear);
        s.SetFrameUniforms(frame, view);
        s.DrawMeshes(frame, view);
        s.DrawEffects(frame, view);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // No camera drew to the screen, so it is cleared here to give the overlay a defined
    // background.
    if (!screenCleared) {
        glViewport(0, 0, frame.width, frame.height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Comes after all cameras, when no draw still uses an uploaded mesh or texture.
    if (s.frame % kEvictAfterFrames == 0) s.Evict();
}

// Draws the quads gathered by Submit over the finished scene. It must follow RenderScene, which
// sets the screen size used here.
void GlesRenderDevice::FinishFrame() {
    State& s = *_state;
    if (!s.ready) {
        // Dropped even when nothing can be drawn, or the list would grow with every frame.
        s.quads.clear();
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.width, s.height);
    if (!s.quads.empty()) {
        s.overlayData.clear();
        for (const OverlayQuad& q : s.quads) {
            const float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.width, y1 = q.rect.y + q.rect.height;
            const Color c = q.color;
            // Two triangles that share the diagonal from (x0, y0) to (x1, y1); uv0 belongs to the
            // first of those corners and uv1 to the second.
            const float v[6][4] = {{x0, y0, q.uv0.x, q.uv0.y}, {x1, y0, q.uv1.x, q.uv0.y}, {x1, y1, q.uv1.x, q.uv1.y},
                                   {x0, y0, q.uv0.x, q.uv0.y}, {x1, y1, q.uv1.x, q.uv1.y}, {x0, y1, q.uv0.x, q.uv1.y}};
            for (const auto& p : v) s.overlayData.insert(s.overlayData.end(), {p[0], p[1], p[2], p[3], c.r, c.g, c.b, c.a});
        }
        Stream(GL_ARRAY_BUFFER, s.overlayVbo, s.overlayCapacity, s.overlayData.data(), s.overlayData.size() * sizeof(float));
        glUseProgram(s.overlay.id);
        glUniform2f(s.overlay.screen, static_cast<float>(std::max(s.width, 1)), static_cast<float>(std::max(s.height, 1)));
        glUniform1i(s.overlay.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(s.overlayVao);
        // Without the depth test, submission order alone decides which quad is on top.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Runs of quads that share a texture and clip become one draw, in submission order.
        std::size_t i = 0;
        while (i < s.quads.size()) {
            const OverlayQuad& a = s.quads[i];
            std::size_t end = i + 1;
            // Clip rectangles are compared only for clipped quads, so differing unused ones do not
            // split a run.
            while (end < s.quads.size() && s.quads[end].texture == a.texture && s.quads[end].alphaTexture == a.alphaTexture &&
                   s.quads[end].clipped == a.clipped && (!a.clipped || s.quads[end].clip == a.clip)) {
                ++end;
            }
            if (a.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // Fractions are cut off by the casts. Sizes are held at 0 or more because
                // glScissor rejects negative ones; a size of 0 hides the run.
                glScissor(static_cast<GLint>(a.clip.x), static_cast<GLint>(a.clip.y), static_cast<GLsizei>(std::max(a.clip.width, 0.0f)),
                          static_cast<GLsizei>(std::max(a.clip.height, 0.0f)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, s.OverlayTexture(a.texture));
            glUniform1i(s.overlay.alphaTexture, a.alphaTexture ? 1 : 0);
            // Each quad has six vertices: a run of quads 2 to 4 starts at vertex 12 and draws 18.
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), static_cast<GLsizei>((end - i) * 6));
            ++s.drawCalls;
            i = end;
        }
        // The scissor would also limit the next frame's glClear, and the depth test is otherwise
        // enabled only in the constructor, so both are put back here.
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }
    s.quads.clear();
}

// Reads the screen at the size of the last RenderScene into tightly packed RGBA. Call it before
// the buffers are swapped, since their content may be undefined afterwards.
bool GlesRenderDevice::ReadPixels(Image& out) {
    State& s = *_state;
    if (!s.ready || s.width <= 0 || s.height <= 0) return false;
    out.width = s.width;
    out.height = s.height;
    const auto row = static_cast<std::size_t>(s.width) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(s.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL rows start at the bottom; images start at the top.
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < s.height / 2; ++y) {
        std::uint8_t* a = out.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = out.rgba.data() + static_cast<std::size_t>(s.height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return glGetError() == GL_NO_ERROR;
}

// Makes sure the target has a framebuffer of its current size. It has to run before RenderScene
// draws a camera into it, and a rebuild gives target.texture a new id.
void GlesRenderDevice::PrepareTarget(RenderTexture& target) {
    State& s = *_state;
    if (!s.ready) return;
    // Sizes below 1 are raised to 1, since CreateTexture refuses them.
    const int w = std::max(target.width, 1), h = std::max(target.height, 1);
    auto it = s.targets.find(target.texture);
    // Nothing to do if the size still fits and the texture is alive; white here means it was
    // destroyed separately.
    if (it != s.targets.end() && it->second.width == w && it->second.height == h && s.OverlayTexture(target.texture) != s.white) return;
    if (it != s.targets.end()) {
        glDeleteFramebuffers(1, &it->second.fbo);
        glDeleteRenderbuffers(1, &it->second.depth);
        // The old id shows white from now on, so users must read target.texture again after a
        // rebuild.
        DestroyTexture(target.texture);
        s.targets.erase(it);
    }
    target.texture = CreateTexture(w, h, nullptr);
    Target t;
    t.width = w;
    t.height = h;
    glGenFramebuffers(1, &t.fbo);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.OverlayTexture(target.texture), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Cat("Render target ", w, " x ", h, " is incomplete; the camera draws nothing"));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Stored even if incomplete, so later calls with the same size return early instead of
    // rebuilding and logging again.
    s.targets[target.texture] = t;
}

// Makes a texture for the overlay or a render target and returns its id, or 0 on failure. Edges
// are clamped so that filtering at a border does not mix in the opposite side.
TextureId GlesRenderDevice::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    State& s = *_state;
    if (!s.ready || width <= 0 || height <= 0) {
        Log::Error(Cat("CreateTexture: cannot make a ", width, " x ", height, " texture"));
        return 0;
    }
    s.overlayTextures.push_back({MakeTexture(width, height, rgba, GL_CLAMP_TO_EDGE), width, height});
    // The new size is the new id: the third texture sits at index 2 and gets id 3.
    return static_cast<TextureId>(s.overlayTextures.size());
}

// Overwrites a rectangle in place and keeps the id. rgba holds width x height pixels without row
// padding.
void GlesRenderDevice::UpdateTexture(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    State& s = *_state;
    if (id == 0 || id > s.overlayTextures.size() || !s.overlayTextures[id - 1].id || !rgba) {
        Log::Error(Cat("UpdateTexture: no texture ", id, " or nothing to write"));
        return;
    }
    const auto& t = s.overlayTextures[id - 1];
    // The region may touch the far edge but not cross it: in a 256 wide texture, x 200 with width
    // 56 fits and width 57 is refused.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > t.width || y + height > t.height) {
        Log::Error(Cat("UpdateTexture: region ", x, ",", y, " ", width, " x ", height, " lies outside texture ", id));
        return;
    }
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Frees the GL texture but keeps its entry. Unknown ids and repeated calls do nothing.
void GlesRenderDevice::DestroyTexture(TextureId id) {
    State& s = *_state;
    if (id == 0 || id > s.overlayTextures.size()) return;
    GLuint& t = s.overlayTextures[id - 1].id;
    if (t) glDeleteTextures(1, &t);
    t = 0;
}

// Only queues a copy; drawing happens in FinishFrame, so a texture destroyed before then shows as
// white.
void GlesRenderDevice::Submit(const OverlayQuad& quad) { _state->quads.push_back(quad); }

}  // namespace engine

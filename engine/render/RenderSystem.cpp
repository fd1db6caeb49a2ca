/*
 * Turns the world's cameras, renderers and effects into a RenderFrame and passes it to the device.
 * OnLateFrame advances particles and trails, OnRender gathers, sorts and culls before drawing, and
 * OnEndFrame finishes the frame and serves a pending screenshot. Gathering depends on its order:
 * cameras first, since mesh depth and effect facing are measured from them, then the mesh sort,
 * whose layer ranges and indices the culling reads. The frame and its scratch vectors are members,
 * reused from one frame to the next.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Frustum.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureSignature.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Two triangles facing the viewer, corners a-b-c-d counter-clockwise on screen.
void AddQuad(std::vector<EffectVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color ca, Color cb) {
    // U runs from a to b and V from the a-b edge to the c-d edge, so ca colours the near end of a
    // ribbon segment and cb the far end. Corners a and c are written twice, which makes six
    // vertices a quad.
    out.push_back({a, {0, 0}, ca});
    out.push_back({b, {1, 0}, ca});
    out.push_back({c, {1, 1}, cb});
    out.push_back({a, {0, 0}, ca});
    out.push_back({c, {1, 1}, cb});
    out.push_back({d, {0, 1}, cb});
}

// A ribbon through points, widened across the view direction.
void AddRibbon(std::vector<EffectVertex>& out, const std::vector<Vec3>& points, Vec3 eye, float startWidth, float endWidth,
               Color startColor, Color endColor) {
    const std::size_t n = points.size();
    if (n < 2) return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Width and colour follow the point's index, not the distance covered: with three points
        // the first segment runs from 0 to 0.5 and the second from 0.5 to 1, however long each is.
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const Vec3 p0 = points[i], p1 = points[i + 1];
        const Vec3 along = (p1 - p0).Normalized();
        // Perpendicular to both the segment and the line to the eye, so the ribbon turns its flat
        // side to the viewer. A segment aimed straight at the eye gives a near-zero vector and
        // would have no width, so world up stands in.
        Vec3 side = Cross(along, (eye - p0).Normalized()).Normalized();
        if (side.SqrLength() < 1e-12f) side = Vec3::Up();
        const Vec3 s0 = side * (Lerp(startWidth, endWidth, t0) * 0.5f);
        const Vec3 s1 = side * (Lerp(startWidth, endWidth, t1) * 0.5f);
        AddQuad(out, p0 - s0, p0 + s0, p1 + s1, p1 - s1, Lerp(startColor, endColor, t0), Lerp(startColor, endColor, t1));
    }
}

}  // namespace

// Takes ownership of the device, which must not be null: the methods dereference it unchecked.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device) : _device(std::move(device)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
    World* w = World::Current();
    return w ? w->GetSubsystem<RenderSystem>() : nullptr;
}

// One request is held at a time: a second one before the frame ends replaces the first. An empty
// path reads as no request.
void RenderSystem::RequestScreenshot(std::string path) {
    _screenshotPath = std::move(path);
    _screenshotWritten = false;
}

// Trails sample the object's position here, so a move made later in the frame reaches the trail
// only in the next one.
void RenderSystem::OnLateFrame() {
    const float dt = Time::DeltaTime();
    for (const auto& ref : ParticleSystem::Enabled()) {
        if (ParticleSystem* p = ref.Get()) World::Call(p, "Simulate", [&] { p->Simulate(dt); });
    }
    for (const auto& ref : TrailRenderer::Enabled()) {
        if (TrailRenderer* t = ref.Get()) World::Call(t, "Simulate", [&] { t->Simulate(dt); });
    }
}

void RenderSystem::OnRender() {
    Gather();
    for (CameraView& view : _frame.cameras) {
        if (!view.target) continue;
        // Must come before the comparison below, which has to see the texture the target holds
        // after this call.
        _device->PrepareTarget(*view.target);
        // A target that still holds this very picture is left alone: previews that do not change cost
        // nothing after their first frame. A target the device made anew holds nothing yet.
        RenderTexture& target = *view.target;
        const std::uint64_t signature = PictureSignature(_frame, view);
        // The stored values are compared before they are overwritten; storing first would make
        // every target look unchanged.
        view.redraw = signature != target.drawnSignature || target.texture != target.drawnTexture;
        target.drawnSignature = signature;
        target.drawnTexture = target.texture;
    }
    _device->RenderScene(_frame);
    _rendered = true;
}

void RenderSystem::OnEndFrame() {
    if (!_rendered) return;  // a frame that never reached the render stage has nothing to finish
    // Cleared at once, so the next frame is finished only if OnRender has run again.
    _rendered = false;
    _device->FinishFrame();
    if (!_screenshotPath.empty()) TakeScreenshot();
}

void RenderSystem::TakeScreenshot() {
    // Taking the path out first ends the request whatever follows, so a failed write is logged
    // once and not retried every frame.
    const std::string path = std::exchange(_screenshotPath, std::string());
    if (!_device->ReadPixels(_image)) {
        Log::Error(Cat("Screenshot '", path, "' not written: the ", _device->DeviceName(), " device has no pixels"));
        _screenshotWritten = false;
        return;
    }
    std::string error;
    _screenshotWritten = WritePng(path, _image, error);
    if (_screenshotWritten) {
        Log::Info(Cat("Screenshot of frame ", _frame.frameNumber, " written to ", path));
    } else {
        Log::Error(Cat("Screenshot '", path, "' not written: ", error));
    }
}

void RenderSystem::Gather() {
    _frame.Clear();
    _frame.width = Screen::Width();
    _frame.height = Screen::Height();
    _frame.frameNumber = Time::FrameCount();

    Lighting& l = _frame.lighting;
    const Light* light = Light::Main();
    // Without a main light the direction and colour are not set here, so hasLight decides whether
    // they mean anything.
    l.hasLight = light != nullptr;
    if (light) {
        l.lightDirection = light->Direction().Normalized();
        l.lightColor = light->color * light->intensity;
    }
    l.ambient = RenderSettings::ambientLight;
    l.fog = RenderSettings::fog;
    l.fogColor = RenderSettings::fogColor;
    l.fogStart = RenderSettings::fogStartDistance;
    l.fogEnd = RenderSettings::fogEndDistance;

    GatherCameras();
    GatherMeshes();
    CullPerCamera();
    GatherEffects();
}

void RenderSystem::GatherCameras() {
    Camera::SortedCameras(_cameraScratch);
    for (const Camera* camera : _cameraScratch) {
        CameraView v;
        v.camera = camera;
        v.view = camera->WorldToCameraMatrix();
        v.projection = camera->ProjectionMatrix();
        v.viewProjection = v.projection * v.view;
        v.position = camera->GetTransform().Position();
        v.clearFlags = camera->clearFlags;
        v.background = camera->backgroundColor;
        const Vec2 size = camera->PixelSize();
        // The cast cuts off fractions of a pixel: 640.7 becomes 640.
        v.width = static_cast<int>(size.x);
        v.height = static_cast<int>(size.y);
        v.target = camera->targetTexture.get();
        v.cullingMask = camera->cullingMask;
        _frame.cameras.push_back(v);
    }
}

// The first match is the one eye for the whole layer. Further cameras that draw it get their
// meshes in the depth order, and their effects at the angle, worked out for this one.
const CameraView* RenderSystem::EyeFor(int layer) const {
    for (const CameraView& view : _frame.cameras) {
        if (view.Draws(layer)) return &view;
    }
    return nullptr;
}

void RenderSystem::GatherMeshes() {
    // One eye per layer, looked up once instead of for each renderer. A layer without a camera
    // keeps the origin; its depths then mean little, but no camera takes its meshes either.
    std::array<Vec3, kRenderLayers> eyes{};
    for (int layer = 0; layer < kRenderLayers; ++layer) {
        if (const CameraView* eye = EyeFor(layer)) eyes[static_cast<std::size_t>(layer)] = eye->position;
    }
    int sequence = 0;
    for (const auto& ref : Renderer::Enabled()) {
        Renderer* r = ref.Get();
        if (!r) continue;
        MeshDraw d;
        d.object = &r->Object();
        d.material = r->SharedMaterial().get();
        // Numbered before the kind of renderer is known, so a skipped one leaves a gap. Only the
        // order of the numbers counts.
        d.sequence = sequence++;
        d.layer = r->Object().Layer();
        if (const auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
            if (!mr->GetMesh()) continue;
            d.mesh = mr->GetMesh().get();
            d.model = r->GetTransform().LocalToWorld();
        } else if (const auto* sr = dynamic_cast<const SpriteRenderer*>(r)) {
            // The quad is scaled to the sprite's world size before the object's own transform
            // applies. A flip is a negative scale: a 2 x 1 sprite with flipX scales by (-2, 1, 1).
            const Vec2 size = sr->GetSprite().WorldSize();
            d.mesh = Mesh::Primitive(PrimitiveType::Quad).get();
            d.model = r->GetTransform().LocalToWorld() *
                      Mat4::Scaling({sr->flipX ? -size.x : size.x, sr->flipY ? -size.y : size.y, 1});
            d.tint = sr->GetColor();
            d.texture = sr->GetSprite().texture.get();
            d.sprite = true;
            d.order = sr->sortingOrder;
        } else {
            continue;
        }
        // The check keeps the array access in range. Squared distance sorts like distance and
        // saves the root: 3 units away gives 9.
        const bool known = d.layer >= 0 && d.layer < kRenderLayers;
        d.depth = known ? (d.model.GetTranslation() - eyes[static_cast<std::size_t>(d.layer)]).SqrLength() : 0;
        _frame.meshes.push_back(d);
    }
    SortMeshes();
    // After the sort each layer's opaque meshes are one run, and the sprites follow them all.
    int i = 0;
    const int n = static_cast<int>(_frame.meshes.size());
    // With opaque meshes on layers 0, 0 and 2 and then a sprite, layer 0 gets first 0 and count 2,
    // layer 2 gets first 2 and count 1, and opaqueCount ends at 3.
    for (; i < n && !_frame.meshes[static_cast<std::size_t>(i)].sprite; ++i) {
        const int layer = _frame.meshes[static_cast<std::size_t>(i)].layer;
        if (layer < 0 || layer >= kRenderLayers) continue;  // no camera draws it
        MeshRange& range = _frame.layers[static_cast<std::size_t>(layer)];
        if (range.count == 0) range.first = i;
        ++range.count;
    }
    _frame.opaqueCount = i;
}

void RenderSystem::CullPerCamera() {
    // Holds indices into the sorted meshes for all cameras, end to end, and each view keeps its
    // own slice. If the first camera sees 5 meshes and the second 3, the slices start at 0 and 5.
    // Reordering the meshes after this step would break the indices.
    auto& visible = _frame.visible;
    const auto mayShow = [](const Frustum& frustum, const MeshDraw& d) {
        const Mesh::Sphere local = d.mesh->BoundingSphere();
        const WorldSphere world = SphereInWorld(d.model, local.centre, local.radius);
        return frustum.MayShow(world.centre, world.radius);
    };
    for (CameraView& view : _frame.cameras) {
        const Frustum frustum(view.viewProjection);
        view.drawn.first = static_cast<int>(visible.size());
        for (int layer = 0; layer < kRenderLayers; ++layer) {
            const MeshRange r = _frame.layers[static_cast<std::size_t>(layer)];
            // A layer the camera leaves out is passed over whole, without touching its meshes.
            if (r.count == 0 || !view.Draws(layer)) continue;
            for (int i = r.first; i < r.first + r.count; ++i) {
                if (mayShow(frustum, _frame.meshes[static_cast<std::size_t>(i)])) visible.push_back(i);
            }
        }
        // Sprites are ordered across layers and form no layer runs, so the layer of each is
        // tested. Adding them last keeps them behind the opaque meshes in the slice.
        for (int i = _frame.opaqueCount; i < static_cast<int>(_frame.meshes.size()); ++i) {
            const MeshDraw& d = _frame.meshes[static_cast<std::size_t>(i)];
            if (view.Draws(d.layer) && mayShow(frustum, d)) visible.push_back(i);
        }
        view.drawn.count = static_cast<int>(visible.size()) - view.drawn.first;
    }
}

namespace {

// A non-negative float's bits, ordered as the float is.
std::uint32_t DepthBits(float depth) {
    // For positive IEEE floats a larger value has a larger bit pattern: 1.0 is 0x3F800000 and 2.0
    // is 0x40000000. Zero, negatives and NaN give 0 and so sort as nearest. The memcpy reads the
    // bits without breaking the aliasing rules.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    return depth > 0 ? bits : 0;
}

}  // namespace

// Finds the group by linear probing or adds it at the first free slot. The mask works only with a
// power-of-two slot count, and the search for a new group ends only at a free slot, which
// SortMeshes ensures by sizing the table to at least twice the draws.
std::uint32_t RenderSystem::GroupOf(int layer, const Material* material, const Mesh* mesh) {
    const std::size_t mask = _groupSlots.size() - 1;
    const auto hash = reinterpret_cast<std::uintptr_t>(material) * 0x9E3779B97F4A7C15ull ^
                      reinterpret_cast<std::uintptr_t>(mesh) * 0xC2B2AE3D27D4EB4Full ^
                      static_cast<std::uintptr_t>(static_cast<std::uint32_t>(layer)) * 0x165667B19E3779F9ull;
    // Address alignment leaves the lowest bits of the two pointer products zero, so the slot comes
    // from higher, better mixed bits.
    for (std::size_t slot = (hash >> 17) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = _groupSlots[slot];  // group index + 1; 0 is free
        if (held == 0) {
            const auto index = static_cast<std::uint32_t>(_meshGroups.size());
            _meshGroups.push_back({layer, material, mesh, index});
            _groupSlots[slot] = index + 1;
            return index;
        }
        const MeshGroup& g = _meshGroups[held - 1];
        // Different groups can land on the same slot, so the full triple decides; a mismatch moves
        // on to the next slot.
        if (g.layer == layer && g.material == material && g.mesh == mesh) return held - 1;
    }
}

// Opaque meshes by layer, so each camera walks only the layers it takes; within a layer grouped by
// material and mesh so devices can batch them, each batch front to back so hidden fragments fail the
// depth test before they are shaded. Sprites after, in sorting order across all layers.
void RenderSystem::SortMeshes() {
    // The (layer, material, mesh) groups, ranked as the layer and the pair of addresses order them. An open-addressed
    // table of at least twice as many slots as draws finds a draw's group in constant time, also when
    // every cube has a material of its own.
    _meshGroups.clear();
    _meshOrder.clear();
    // Doubling from 16 keeps the count a power of two: 20 draws need 40 slots and get 64. Filling
    // with zeros also forgets the last frame's groups, whose indices no longer hold.
    std::size_t slots = 16;
    while (slots < 2 * _frame.meshes.size()) slots *= 2;
    _groupSlots.assign(slots, 0);
    std::uint32_t lastGroup = 0;
    for (std::size_t i = 0; i < _frame.meshes.size(); ++i) {
        const MeshDraw& d = _frame.meshes[i];
        MeshOrder o{0, static_cast<std::uint32_t>(d.sequence), static_cast<std::uint32_t>(i)};
        // The order takes bits 31 to 62. Flipping its sign bit makes unsigned comparison follow
        // signed order: -1 becomes 0x7FFFFFFF, 0 becomes 0x80000000 and 1 becomes 0x80000001.
        if (d.sprite) {
            // Above every opaque key: the top bit, then the sorting order with its sign flipped.
            o.key = (std::uint64_t{1} << 63) | (std::uint64_t{static_cast<std::uint32_t>(d.order) ^ 0x80000000u} << 31);
        } else {
            // A draw like the last opaque one skips the hash lookup. The size check covers the
            // first draw, when group 0 does not exist yet.
            const bool same = lastGroup < _meshGroups.size() && _meshGroups[lastGroup].layer == d.layer &&
                              _meshGroups[lastGroup].material == d.material && _meshGroups[lastGroup].mesh == d.mesh;
            if (!same) lastGroup = GroupOf(d.layer, d.material, d.mesh);
            // The upper half holds the number of first sight for now, since ranks are known only
            // once all groups have been seen. Depth in the lower half decides only within a group.
            o.key = (std::uint64_t{lastGroup} << 32) | DepthBits(d.depth);
        }
        _meshOrder.push_back(o);
    }
    std::sort(_meshGroups.begin(), _meshGroups.end(), [](const MeshGroup& a, const MeshGroup& b) {
        return std::tie(a.layer, a.material, a.mesh) < std::tie(b.layer, b.material, b.mesh);
    });
    // After the sort, index still names the place of first sight and so leads back to it: if the
    // sorted groups carry 2, 0, 1, _groupRank becomes 1, 2, 0.
    _groupRank.resize(_meshGroups.size());
    for (std::size_t rank = 0; rank < _meshGroups.size(); ++rank) _groupRank[_meshGroups[rank].index] = static_cast<std::uint32_t>(rank);
    for (MeshOrder& o : _meshOrder) {
        // A sprite's upper half is no group number; looking it up would read past the end of
        // _groupRank.
        if (o.key >> 63) continue;
        o.key = (std::uint64_t{_groupRank[o.key >> 32]} << 32) | (o.key & 0xffffffffu);
    }
    // std::sort is not stable, but each draw's sequence is unique, so sprites of equal order keep
    // the order they were gathered in.
    std::sort(_meshOrder.begin(), _meshOrder.end(), [](const MeshOrder& a, const MeshOrder& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    // Each draw is copied once, by its index in the unsorted list. The swap then keeps the old
    // list's memory for the next frame.
    _sortedMeshes.clear();
    for (const MeshOrder& o : _meshOrder) _sortedMeshes.push_back(_frame.meshes[o.draw]);
    std::swap(_frame.meshes, _sortedMeshes);
}

void RenderSystem::GatherEffects() {
    // Each effect faces the first camera that draws its layer; one that no camera draws gets no geometry.
    const CameraView* eye = nullptr;
    // These keep their last values when no camera draws an effect's layer, so they may be used
    // only while eye is set.
    Vec3 right{1, 0, 0}, up{0, 1, 0}, eyePos{};
    const auto faceEyeOf = [&](const SceneObject& object) {
        eye = EyeFor(object.Layer());
        if (!eye) return;
        const Quat rotation = eye->camera->GetTransform().Rotation();
        right = rotation * Vec3::Right();
        up = rotation * Vec3::Up();
        eyePos = eye->position;
    };
    auto& verts = _frame.effectVertices;
    for (const auto& ref : ParticleSystem::Enabled()) {
        const ParticleSystem* ps = ref.Get();
        if (!ps || ps->ParticleCount() == 0) continue;
        // The first vertex is noted before any is added, and the count is the growth since: 10
        // particles add 60 vertices. Without an eye the effect is still listed, with a count of 0.
        EffectDraw e{&ps->Object(), ps->material.get(), EffectKind::Particles, ps->ParticleCount(), static_cast<int>(verts.size()), 0};
        faceEyeOf(ps->Object());
        if (eye) {
            for (const Particle& p : ps->Particles()) {
                // Half the size each way along the camera's own axes turns the quad to the view:
                // size 2 reaches 1 unit to each side of the position.
                const Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
                AddQuad(verts, p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, p.color, p.color);
            }
        }
        e.vertexCount = static_cast<int>(verts.size()) - e.firstVertex;
        e.layer = e.object->Layer();
        _frame.effects.push_back(e);
    }
    for (const auto& ref : LineRenderer::Enabled()) {
        const LineRenderer* lr = ref.Get();
        // A ribbon of n points has n - 1 quads, so 3 points add 12 vertices and a single point
        // would add none.
        if (!lr || lr->PositionCount() < 2) continue;
        EffectDraw e{&lr->Object(), lr->material.get(), EffectKind::Line, lr->PositionCount(), static_cast<int>(verts.size()), 0};
        faceEyeOf(lr->Object());
        lr->WorldPositions(_pointScratch);
        if (eye) AddRibbon(verts, _pointScratch, eyePos, lr->startWidth, lr->endWidth, lr->startColor, lr->endColor);
        e.vertexCount = static_cast<int>(verts.size()) - e.firstVertex;
        e.layer = e.object->Layer();
        _frame.effects.push_back(e);
    }
    for (const auto& ref : TrailRenderer::Enabled()) {
        const TrailRenderer* tr = ref.Get();
        // The ribbon begins at the last recorded point, so its head can lag slightly behind the
        // object.
        if (!tr || tr->Points().size() < 2) continue;
        EffectDraw e{&tr->Object(), tr->material.get(), EffectKind::Trail, static_cast<int>(tr->Points().size()),
                     static_cast<int>(verts.size()), 0};
        faceEyeOf(tr->Object());
        // Oldest first in the list; the ribbon runs from the object (start) back to the oldest point (end).
        _pointScratch.clear();
        for (auto it = tr->Points().rbegin(); it != tr->Points().rend(); ++it) _pointScratch.push_back(it->position);
        if (eye) AddRibbon(verts, _pointScratch, eyePos, tr->startWidth, tr->endWidth, tr->startColor, tr->endColor);
        e.vertexCount = static_cast<int>(verts.size()) - e.firstVertex;
        e.layer = e.object->Layer();
        _frame.effects.push_back(e);
    }
}

}  // namespace engine

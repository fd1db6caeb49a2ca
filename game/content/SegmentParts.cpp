/*
 * Adds the parts of a level block to the block's root object: marks, cube groups, hazards and
 * pick-ups, all placed in the root's local space. AddSegment has to run first, because AddMeshEnd,
 * AddMeshStart and AddKeyPoint use the root's MapSegment without testing for it. The two hazards
 * share one box helper and differ in tag, material and whether the collider is a trigger.
 */
#include "game/content/SegmentParts.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/LevelMaterials.h"
#include "game/content/PickupTemplates.h"
#include "game/cutting/ColorSet.h"
#include "game/cutting/CutableObject.h"

namespace game::content {

namespace {

engine::SceneObject& Mark(engine::SceneObject& root, const char* name, engine::Vec3 local) {
    engine::SceneObject& mark = root.CreateChild(name);
    mark.SetLocalPosition(local);
    return mark;
}

// The size is set as the object's scale, so the mesh and the collider grow together and cover the
// same space.
engine::SceneObject& Box(engine::SceneObject& root, const char* name, engine::Vec3 centre, engine::Vec3 size,
                         const engine::MaterialPtr& material) {
    engine::SceneObject& box = root.CreateChild(name);
    box.SetLocalPosition(centre);
    box.SetLocalScale(size);
    box.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, material);
    box.AddComponent<engine::BoxCollider>();
    return box;
}

}  // namespace

level::MapSegment& AddSegment(engine::SceneObject& root, float length, float rise) {
    auto& segment = root.AddComponent<level::MapSegment>();
    segment.EndPos = &Mark(root, "EndPos", {length, rise, 0});
    return segment;
}

void AddMeshEnd(engine::SceneObject& root, engine::Vec3 local) {
    root.GetComponent<level::MapSegment>()->MeshEndPos = &Mark(root, "MeshEndPos", local);
}

void AddMeshStart(engine::SceneObject& root, engine::Vec3 local) {
    root.GetComponent<level::MapSegment>()->MeshStartPos = &Mark(root, "MeshStartPos", local);
}

// Key points add up with each call and keep the order of the calls, while the mesh marks hold one
// object each and a later call replaces the reference.
void AddKeyPoint(engine::SceneObject& root, engine::Vec3 local) {
    root.GetComponent<level::MapSegment>()->KeyPoints.emplace_back(&Mark(root, "KeyPoint", local));
}

engine::SceneObject& AddCubes(engine::SceneObject& root, const BlockSpec& spec, engine::Vec3 corner, bool crystal) {
    engine::SceneObject& group = root.CreateChild(crystal ? "Crystals" : "Cubes");
    group.SetLocalPosition(corner);
    for (const engine::Vec3& cell : BlockCells(spec)) {
        engine::SceneObject& cube = engine::Instantiate(CutableCube(), &group);
        cube.SetLocalPosition(cell);
        if (auto* cutable = cube.GetComponent<level::CutableObject>()) {
            // One flag of the spec drives both settings, so cubes that need cloning also stay in
            // their parent.
            cutable->SetCloningNeeded(spec.cloningNeeded);
            cutable->SetStayInParent(spec.cloningNeeded);
        }
        if (crystal) {
            if (auto* renderer = cube.GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(Level().crystal);
        }
    }
    // Added after the cubes, so the group is complete by then. Crystals go without it and keep the
    // crystal material set above.
    if (spec.colourByHeight && !crystal) group.AddComponent<level::ColorSet>();
    return group;
}

void AddDanger(engine::SceneObject& root, float x, float length, float height, float y) {
    // The box is placed by its centre, hence the halves: x 10 and length 6 give a centre of 13,
    // covering 10 to 16.
    engine::SceneObject& slab = Box(root, "Danger", {x + length / 2, y + height / 2, 0}, {length, height, 6}, Level().danger);
    slab.SetTag("Danger");
}

void AddFail(engine::SceneObject& root, float x, float length, float height, float y) {
    engine::SceneObject& spikes = Box(root, "Fail", {x + length / 2, y + height / 2, 0}, {length, height, 6}, Level().fail);
    spikes.SetTag("Fail");
    // The box helper makes a solid collider. As a trigger it reports the touch without stopping
    // what falls into it.
    spikes.GetComponent<engine::BoxCollider>()->SetTrigger(true);
}

void AddDiamond(engine::SceneObject& root, engine::Vec3 local) { AddPickupDiamond(root, local); }

}  // namespace game::content

/*
 * Supplies the pieces that finish templates are put together from: shapes, trigger boxes, the
 * finish zone, reward labels, particle effects and animator controllers. The scene helpers attach
 * to the object they are given, and most return what they made so that the caller can finish the
 * wiring. Positions and sizes are local, so a scaled parent scales them too. Particle systems are
 * made silent and wait for someone to play them.
 */
#include "game/content/FinishParts.h"

#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/GameplayTuning.h"
#include "game/content/LevelMaterials.h"
#include "game/finish/FinishFallback.h"
#include "game/finish/FinishStart.h"
#include "game/finish/RewardLabel.h"

namespace game::content {

// Neighbouring blocks alternate between two shared materials: 0 and 2 take the first, 1 and 3 the
// second. The index must not be negative, because −1 % 2 is −1 and would fall outside the array.
engine::MaterialPtr FinishMaterial(int i) {
    static const std::array<engine::MaterialPtr, 2> materials = {
        engine::MakeMaterial("FinishBlockA", engine::ShaderKind::Lit, {0.95f, 0.75f, 0.2f}),
        engine::MakeMaterial("FinishBlockB", engine::ShaderKind::Lit, {0.95f, 0.45f, 0.25f})};
    return materials[static_cast<std::size_t>(i % 2)];
}

engine::MaterialPtr PlainMaterial(const std::string& name, engine::Color colour, bool lit) {
    return engine::MakeMaterial(name, lit ? engine::ShaderKind::Lit : engine::ShaderKind::Unlit, colour);
}

// The size is used directly as the scale. Unlike the figure kit's Shape, this one does not halve
// the height of capsules and cylinders, so the same size gives a different height there.
engine::SceneObject& Shape(engine::SceneObject& parent, const std::string& name, engine::PrimitiveType type,
                           engine::Vec3 centre, engine::Vec3 size, const engine::MaterialPtr& material) {
    engine::SceneObject& shape = parent.CreateChild(name);
    shape.SetLocalPosition(centre);
    shape.SetLocalScale(size);
    shape.AddComponent<engine::MeshRenderer>(type, material);
    return shape;
}

engine::SceneObject& Slab(engine::SceneObject& parent, const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                          const engine::MaterialPtr& material, bool solid) {
    engine::SceneObject& slab = Shape(parent, name, engine::PrimitiveType::Cube, centre, size, material);
    if (solid) slab.AddComponent<engine::BoxCollider>();
    return slab;
}

// The box goes on the object itself, not on a child, so components added to that object sit beside
// the trigger.
engine::BoxCollider& Trigger(engine::SceneObject& object, engine::Vec3 centre, engine::Vec3 size) {
    auto& box = object.AddComponent<engine::BoxCollider>(size);
    box.SetCenter(centre);
    box.SetTrigger(true);
    return box;
}

finish::FinishStart& FinishZone(engine::SceneObject& root, float length) {
    engine::SceneObject& zone = root.CreateChild("FinishStart");
    // Covers x from 2 to the full length: for 110 the centre is 56 and the width 108. In height it
    // reaches from −2 to 62, so high throws are still inside.
    Trigger(zone, {length * 0.5f + 1, 30, 0}, {length - 2, 64, 12});
    auto& start = zone.AddComponent<finish::FinishStart>();
    zone.AddComponent<finish::FinishFallback>();
    engine::SceneObject& point = root.CreateChild("FinishPoint");
    point.SetLocalPosition({FinishPointX, 1.5f, 0});
    start.FinishPoint = &point;
    // Stands where the zone begins and has no collider, so it does not stop the hero.
    engine::SceneObject& gate = Slab(root, "FinishGate", {2, 6, 0}, {0.6f, 12, 14}, FinishMaterial(0), false);
    start.FinishBlock = &gate;
    return start;
}

// x is the wall's near face, as the slab is 2 thick and centred at x + 1. A bottom of −14 gives a
// height of 74 centred at 23, which keeps the top at 60 however deep the wall reaches.
void EndWall(engine::SceneObject& root, float x, float bottom) {
    constexpr float kTop = 60;
    Slab(root, "EndWall", {x + 1, (kTop + bottom) * 0.5f, 0}, {2, kTop - bottom, 30}, Level().groundSide, true);
}

finish::RewardLabel& Label(engine::SceneObject& parent, engine::Vec3 local, float pixel) {
    engine::SceneObject& object = parent.CreateChild("Label");
    object.SetLocalPosition(local);
    auto& label = object.AddComponent<finish::RewardLabel>();
    label.pixelSize = pixel;
    return label;
}

namespace {

engine::ParticleSystem& Particles(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                                  engine::Color colour) {
    engine::SceneObject& object = parent.CreateChild(name);
    object.SetLocalPosition(local);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = false;
    particles.startColor = colour;
    particles.material = engine::MakeMaterial(name + "Spark", engine::ShaderKind::Unlit, colour);
    return particles;
}

}  // namespace

engine::ParticleSystem& Burst(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                              engine::Color colour, int count, float speed) {
    auto& particles = Particles(parent, name, local, colour);
    particles.loop = false;
    particles.duration = 1;
    particles.startLifetime = 0.8f;
    particles.startSpeed = speed;
    particles.startSize = 0.5f;
    // With no steady emission, every particle comes from the single burst at time 0.
    particles.rateOverTime = 0;
    particles.shape = engine::EmitShape::Sphere;
    particles.gravityModifier = 1;
    particles.bursts.push_back({0, count});
    particles.sizeOverLifetime = {true, 1.0f, 0.2f};
    return particles;
}

engine::ParticleSystem& Stream(engine::SceneObject& parent, const std::string& name, engine::Vec3 local,
                               engine::Color colour, float rate, float speed) {
    auto& particles = Particles(parent, name, local, colour);
    particles.loop = true;
    particles.duration = 1;
    particles.startLifetime = 0.5f;
    particles.startSpeed = speed;
    particles.startSize = 0.8f;
    particles.rateOverTime = rate;
    particles.shapeAngle = 15;
    // Fades to transparent while green drops to 30% and blue to 0: {1, 0.6, 0.2} ends as {1, 0.18,
    // 0}.
    particles.colorOverLifetime = {true, colour, {colour.r, colour.g * 0.3f, 0, 0}};
    particles.sizeOverLifetime = {true, 1.0f, 2.0f};
    return particles;
}

// Builds a resting state with one triggered state per clip. States are found by clip name, so the
// names must differ from one another and from "Idle". Triggers lead out of Idle only: without
// backToIdle the first clip played has no way out, and later triggers start nothing.
std::shared_ptr<const engine::AnimatorController> OnTriggers(const TriggeredClips& clips, bool backToIdle) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
    // The idle clip has no keys to give it a length, so one is set by hand.
    idle->SetLength(1);
    controller->AddState("Idle", idle);
    controller->SetDefaultState("Idle");
    for (const auto& [trigger, clip] : clips) {
        controller->AddTrigger(trigger);
        controller->AddState(clip->Name(), clip);
        controller->AddTransition(engine::AnimatorTransition::When("Idle", clip->Name(), {engine::AnimatorCondition::If(trigger)}));
        if (backToIdle) controller->AddTransition(engine::AnimatorTransition::AfterExitTime(clip->Name(), "Idle"));
    }
    return controller;
}

// The clip is the default state and has no transitions, so it plays without any trigger.
std::shared_ptr<const engine::AnimatorController> Playing(std::shared_ptr<const engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(clip->Name(), clip);
    controller->SetDefaultState(clip->Name());
    return controller;
}

// The builder runs later, when the template is used, so it captures the flag by value. Both kinds
// have a collider; only the one with a body can be moved by physics, and the differing names keep
// the two templates apart.
engine::Template FlyingDiamond(bool withBody) {
    return {withBody ? "FlyingDiamondBody" : "FlyingDiamond", [withBody](engine::SceneObject& d) {
                d.SetLayer(tuning::CutPieceLayer);
                d.SetLocalScale({0.8f, 0.8f, 0.8f});
                d.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Level().diamond);
                d.AddComponent<engine::BoxCollider>();
                if (withBody) d.AddComponent<engine::RigidBody>().SetMass(1);
            }};
}

}  // namespace game::content

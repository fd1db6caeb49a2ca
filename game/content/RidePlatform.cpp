/*
 * Builds a road segment with a chasm, a cable car that crosses it, a hanging spike wall and the
 * cable above. Everything is placed in the segment root's space from the constants in RideLayout,
 * so the car, its animation, the wall and the gate stay in step. The car waits in an idle animator
 * state until "Call" is triggered, then one clip moves it, turns the wheels and finally switches
 * on the end gate. The clip finds its targets by child name.
 */
#include "game/content/RidePlatform.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/animation/Animator.h"
#include "game/content/GameplayTuning.h"
#include "game/content/ObstacleLooks.h"
#include "game/content/SegmentParts.h"
#include "game/obstacles/ElevatorCalling.h"
#include "game/obstacles/FailMovePlatform.h"
#include "game/obstacles/FinishObstacle.h"
#include "game/obstacles/PlayerFixedPosition.h"
#include "game/obstacles/PressedButton.h"

namespace game::content {

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::PrimitiveType;
using engine::Vec3;
using L = RideLayout;

constexpr float TrolleyHeight = 7.3f;
constexpr float CableZ = 1.6f;
// A rim 0.8 wide rolls about 2.51 units per turn. The car travels from 7.25 to 17.75, which is
// 10.5 units or about 4.18 turns, close to 1500 degrees. Changing the gap or the rim calls for a
// new value.
constexpr float WheelTurns = -1500;  // degrees the trolley's wheels turn on the way over
constexpr float WallTop = 45;
// Both the child's name and the path in the ride clip, shared so that they cannot drift apart.
constexpr const char* RideEndName = "RideEnd";
// The plate's top lies this far above the deck's, so a body that collides with both meets the
// plate first.
constexpr float PlateRise = 0.02f;
constexpr float DeckDepth = 1.2f;  // deep enough that a falling blade's far end does not sink into it  // the hero stands on the plate rather than on the deck

// The car waits until called, then runs over with a gentle start and stop and stays on the far side,
// where its end gate opens.
std::shared_ptr<const AnimatorController> RideController() {
    // Built once and shared by all ride platforms. The position keys are absolute in the parent's
    // space: the car covers 0.5 units in the first half second, 9.5 in the next 3.1 and 0.5 in the
    // last half.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        const float t = L::RideSeconds;
        const float ease = 0.5f;
        auto ride = std::make_shared<AnimationClip>("Ride");
        ride->Position("", {{0, {L::StartX, 0, 0}},
                            {ease, {L::StartX + 0.5f, 0, 0}},
                            {t - ease, {L::EndX - 0.5f, 0, 0}},
                            {t, {L::EndX, 0, 0}}});
        for (const char* wheel : {"Trolley/Wheel0", "Trolley/Wheel1"}) {
            ride->Rotation(wheel, {{0, {0, 0, 0}}, {t, {0, 0, WheelTurns}}});
        }
        // The gate switches on with the last position key, so it cannot meet the rider while the
        // car is still crossing.
        ride->Active(RideEndName, {{0, false}, {t, true}});
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Call");
        // The waiting state has no clip, so the car stays where it was placed. No transition leads
        // out of "Ride", so the car does not go back or start over.
        c->AddState("Waiting", nullptr).AddState("Ride", ride);
        c->AddTransition(AnimatorTransition::When("Waiting", "Ride", {AnimatorCondition::If("Call")}));
        return c;
    }();
    return controller;
}

// Makes a collider without a mesh; the looks are added separately. The body is kinematic, so it
// follows the car's animation instead of falling or being pushed away.
engine::SceneObject& KinematicBox(engine::SceneObject& parent, const char* name, Vec3 at, Vec3 size) {
    engine::SceneObject& box = parent.CreateChild(name);
    box.SetLocalPosition(at);
    box.AddComponent<engine::BoxCollider>(size);
    box.AddComponent<engine::RigidBody>().SetKinematic(true);
    box.AddComponent<obstacles::PlayerFixedPosition>();
    return box;
}

void BuildCar(engine::SceneObject& car) {
    const ObstaclePalette& colours = ObstacleColours();
    const float half = L::DeckLength / 2;
    // The deck carries the blade. The plate on it, on the hero's layer, is what the hero stands on: the
    // blade passes through it, so only the hero's own landing calls the car.
    KinematicBox(car, "Deck", {0, L::DeckTop - DeckDepth / 2, 0}, {L::DeckLength, DeckDepth, 3});
    // The plate is 0.1 thick and centred at -0.03, so it reaches from -0.08 to 0.02 while the
    // deck's top is at 0.
    engine::SceneObject& plate = KinematicBox(car, "Plate", {0, L::DeckTop + PlateRise - 0.05f, 0}, {L::DeckLength, 0.1f, 3});
    plate.SetLayer(tuning::HeroLayer);
    plate.AddComponent<obstacles::PressedButton>();
    car.AddComponent<obstacles::ElevatorCalling>();

    Visual(car, "Boards", PrimitiveType::Cube, {0, L::DeckTop - 0.15f, 0}, {L::DeckLength, 0.3f, 3}, colours.wood);
    // Boards and hull together fill the deck's collider in height: the boards from 0 down to -0.3,
    // the hull from there to -1.2.
    Visual(car, "Hull", PrimitiveType::Cube, {0, L::DeckTop - 0.3f - (DeckDepth - 0.3f) / 2, 0}, {L::DeckLength - 0.1f, DeckDepth - 0.3f, 2.9f},
           colours.red);
    // A deck of 6 gets five seams, at -2 to 2, leaving out both ends. Their tops reach 0.015,
    // still under the plate's top at 0.02.
    for (int i = 1; i < static_cast<int>(L::DeckLength); ++i) {
        const float x = -half + static_cast<float>(i);
        Visual(car, "Seam", PrimitiveType::Cube, {x, L::DeckTop + 0.005f, 0}, {0.05f, 0.02f, 3}, colours.dark);
    }
    Visual(car, "Edge", PrimitiveType::Cube, {0, L::DeckTop - 0.1f, -1.52f}, {L::DeckLength, 0.22f, 0.06f}, colours.yellow);
    for (const float x : {-half + 0.2f, 0.0f, half - 0.2f}) {
        Visual(car, "RailPost", PrimitiveType::Cube, {x, L::DeckTop + 0.45f, 1.4f}, {0.12f, 0.9f, 0.12f}, colours.metal);
    }
    Visual(car, "Rail", PrimitiveType::Cube, {0, L::DeckTop + 0.9f, 1.4f}, {L::DeckLength, 0.1f, 0.1f}, colours.metal);
    // Hangers up to the trolley that runs on the cable.
    const float hangerHeight = TrolleyHeight - L::DeckTop;
    for (const float x : {-half + 0.4f, half - 0.4f}) {
        Visual(car, "Hanger", PrimitiveType::Cube, {x, L::DeckTop + hangerHeight / 2, CableZ}, {0.1f, hangerHeight, 0.1f},
               colours.metal);
    }
    engine::SceneObject& trolley = car.CreateChild("Trolley");
    trolley.SetLocalPosition({0, TrolleyHeight, CableZ});
    Visual(trolley, "Frame", PrimitiveType::Cube, {0, 0, 0}, {L::DeckLength - 0.6f, 0.25f, 0.3f}, colours.red);
    for (int i = 0; i < 2; ++i) {
        // The clip looks for "Trolley/Wheel0" and "Trolley/Wheel1". It rotates these empty
        // parents, so the quarter turn that stands the rim upright sits on the child, where the
        // clip does not overwrite it.
        engine::SceneObject& wheel = trolley.CreateChild(i == 0 ? "Wheel0" : "Wheel1");
        wheel.SetLocalPosition({i == 0 ? -1.5f : 1.5f, 0.45f, 0});
        Visual(wheel, "Rim", PrimitiveType::Cylinder, {0, 0, 0}, {0.8f, 0.1f, 0.8f}, colours.dark).SetLocalEulerAngles({90, 0, 0});
        Visual(wheel, "Spoke", PrimitiveType::Cube, {0, 0, -0.12f}, {0.75f, 0.1f, 0.05f}, colours.yellow);
    }

    // The end gate: it opens when the car has arrived, around whoever rides it.
    engine::SceneObject& end = car.CreateChild(RideEndName);
    end.SetLocalPosition({0, L::DeckTop + 1.4f, 0});
    end.AddComponent<engine::BoxCollider>(Vec3{L::DeckLength, 2.8f, 3}).SetTrigger(true);
    end.AddComponent<obstacles::FinishObstacle>();
    // It starts switched off, as the car carries the hero inside this box from the first moment of
    // the ride.
    end.SetActive(false);

    car.AddComponent<engine::Animator>(RideController());
}

// The spike wall hangs down to just above a rider's head; under it the gate remembers the far road.
void BuildWall(engine::SceneObject& root) {
    const ObstaclePalette& colours = ObstacleColours();
    engine::SceneObject& wall = root.CreateChild("SpikeWall");
    wall.SetTag("Fail");
    // From 3.2 to 45 the wall is 41.8 high, centred at 24.1.
    const float height = WallTop - L::WallBottom;
    wall.SetLocalPosition({L::WallX, L::WallBottom + height / 2, 0});
    wall.AddComponent<engine::BoxCollider>(Vec3{0.8f, height, 4}).SetTrigger(true);
    Visual(wall, "Panel", PrimitiveType::Cube, {0, 0, 0.2f}, {0.6f, height, 3.6f}, colours.dark);
    // The loop counts y from the wall's foot, and subtracting half the height turns it into an
    // offset from the centre. Stripes are slightly larger than the panel so that they show on its
    // faces.
    for (float y = 1.5f; y < height; y += 3) {
        Visual(wall, "Stripe", PrimitiveType::Cube, {0, y - height / 2, 0.2f}, {0.64f, 0.6f, 3.64f}, colours.red);
    }
    // The teeth run from z -1.4 to 1.8, centred on the panel at 0.2. Turned by 45 degrees, each
    // points an edge down to about 2.95, a little below the wall's trigger.
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& tooth = Visual(wall, "Spike", PrimitiveType::Cube,
                                            {0, -height / 2 + 0.05f, -1.4f + 0.8f * static_cast<float>(i)},
                                            {0.42f, 0.42f, 0.42f}, colours.metal);
        tooth.SetLocalEulerAngles({0, 0, 45});
    }

    engine::SceneObject& respawn = root.CreateChild("DotRespawn");
    // On the far road, two units past the chasm, and lifted so that the hero's feet rather than
    // the origin meet the ground.
    respawn.SetLocalPosition({L::RespawnX, tuning::HeroFeetBelowOrigin, 0});
    engine::SceneObject& gate = root.CreateChild("RideGate");
    // The gate fills the opening from 0.5 up to the wall's lower edge at 3.2, so it is 2.7 high
    // and centred at 1.85.
    const float gateBottom = 0.5f;
    gate.SetLocalPosition({L::WallX, (gateBottom + L::WallBottom) / 2, 0});
    gate.AddComponent<engine::BoxCollider>(Vec3{0.6f, L::WallBottom - gateBottom, 3}).SetTrigger(true);
    gate.AddComponent<obstacles::FailMovePlatform>().dotRespawn = &respawn;
}

void BuildCable(engine::SceneObject& root) {
    const ObstaclePalette& colours = ObstacleColours();
    const float from = 1;
    const float to = L::Length - 3;
    // Trolley height, plus the wheels' offset of 0.45, plus 0.42, just over the rim's radius of
    // 0.4: the cable lies along the top of the wheels.
    const float y = TrolleyHeight + 0.45f + 0.42f;
    Visual(root, "Cable", PrimitiveType::Cube, {(from + to) / 2, y, CableZ}, {to - from, 0.08f, 0.08f}, colours.rope);
    for (const float x : {from, to}) {
        Visual(root, "Mast", PrimitiveType::Cube, {x, (y + 0.3f) / 2, CableZ + 0.3f}, {0.35f, y + 0.3f, 0.35f}, colours.metal);
    }
}

}  // namespace

// The deck covers x 4.25 to 10.25 at rest and 14.75 to 20.75 on arrival. The wall at 12 falls
// between the two, so a hero is clear of it both when boarding and when getting off. Keep this
// when changing the layout.
void BuildRidePlatform(engine::SceneObject& root) {
    AddSegment(root, L::Length);
    AddMeshEnd(root, {L::Lead, 0, 0});
    AddMeshStart(root, {L::Lead + L::Gap, 0, 0});
    AddKeyPoint(root, {L::Length - 1.5f, 1, 0});
    AddFail(root, L::Lead - 2, L::Gap + 4, 2, -14);
    engine::SceneObject& car = root.CreateChild("Platform");
    // The same point as the ride clip's first key; otherwise the car would jump when called.
    car.SetLocalPosition({L::StartX, 0, 0});
    BuildCar(car);
    BuildWall(root);
    BuildCable(root);
}

}  // namespace game::content

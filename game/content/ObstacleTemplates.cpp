/*
 * Builds the interactive obstacles: a table pairs each obstacle's figures with a function that
 * fills an empty root object with road, shapes, colliders and behaviour components. Moving
 * obstacles also get an animator whose controller is built once and shared by the copies. Clips
 * find what they move by child name and signal through named events, so names in a builder, its
 * clip and its components must agree. Where cubes must be cut first, a cube counter points at the
 * object carrying FullCutedObstacle, which either sets an animator trigger or runs a reward
 * listener.
 */
#include "game/content/ObstacleTemplates.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/content/CubeBlocks.h"
#include "game/content/LevelFigures.h"
#include "game/content/ObstacleLooks.h"
#include "game/content/PickupTemplates.h"
#include "game/content/RidePlatform.h"
#include "game/content/SegmentParts.h"
#include "game/obstacles/AnvilFall.h"
#include "game/obstacles/BoomAfterKill.h"
#include "game/obstacles/CageAnimationEventMono.h"
#include "game/obstacles/CrushPlatform.h"
#include "game/obstacles/ElevatorCalling.h"
#include "game/obstacles/FlyPlayer.h"
#include "game/obstacles/EnemyKill.h"
#include "game/obstacles/FullCutedObstacle.h"
#include "game/obstacles/HingeJointFix.h"
#include "game/obstacles/HostageCreator.h"
#include "game/obstacles/KillDeadZone.h"
#include "game/obstacles/ObstacleActiveTimer.h"
#include "game/obstacles/ObstacleCubeCounter.h"
#include "game/obstacles/ObstacleMaterialSize.h"
#include "game/obstacles/ObstacleSoundHooks.h"
#include "game/obstacles/PowerObstacleMono.h"
#include "game/obstacles/PressKilling.h"
#include "game/obstacles/PressedButton.h"
#include "game/obstacles/Screw.h"
#include "game/obstacles/SharKiller.h"
#include "game/obstacles/SharKillerController.h"

namespace game::content {

namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::PrimitiveType;
using engine::Vec3;

// The rotor's mast, foot and catch zone are derived from this height, so changing it moves them
// together and keeps the foot on the ground.
constexpr float RotorHubHeight = 7;
constexpr float RotorThrow = 6;  // how far forward of the hub the hero is let go

const ObstaclePalette& Colours() { return ObstacleColours(); }

// Hands out a controller that can still be edited. The functions below fill it in and then return
// it as pointer to const, so it is fixed once shared.
std::shared_ptr<AnimatorController> Controller() { return std::make_shared<AnimatorController>(); }

// The braces fill ObstacleInfo by position, and gap goes in before hazard, the reverse of the
// parameter order. A caller that wants only a gap has to pass a hazard of 0 first, as the ride
// platform does.
ObstacleInfo Info(std::string name, std::string id, float length, int difficulty, float hazard = 0, float gap = 0) {
    return {std::move(name), std::move(id), length, 0, gap, hazard, false, difficulty};
}

// --- hostages ---

// The cage opens upwards; its events release the hostage and start the celebration with fireworks.
std::shared_ptr<const AnimatorController> CageController() {
    // The lambda runs on the first call only. Later cages get the same controller, so nothing
    // belonging to a single cage may be stored in it.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto open = std::make_shared<AnimationClip>("Open");
        // The bars lift slowly at first, 0.6 units in 0.2 s, then go on to 7 by 0.9 s. The first
        // pair of events falls while they are still rising, the second on the last key.
        open->Position("Bars", {{0, {0, 0, 0}}, {0.2f, {0, 0.6f, 0}}, {0.9f, {0, 7, 0}}});
        open->Event(0.3f, "StartAnimation");
        open->Event(0.3f, "PlayFireworksLaunch");
        open->Event(0.9f, "FinishAnimation");
        open->Event(0.9f, "PlayFireworks");
        auto c = Controller();
        c->AddTrigger("Open");
        // Closed has no clip, so the bars stay as built until the Open trigger moves the
        // controller on. No transition leads back.
        c->AddState("Closed", nullptr).AddState("Opened", open);
        c->AddTransition(AnimatorTransition::When("Closed", "Opened", {AnimatorCondition::If("Open")}));
        return c;
    }();
    return controller;
}

// Puts a wall of cubes on the road inside a barred cage. Cutting the wall is what opens the cage,
// so the counter, the cut obstacle and the animator all sit on the root.
void BuildCage(engine::SceneObject& root, int columns, int rows, float length) {
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    AddCubes(root, {.shape = BlockShape::Wall, .columns = columns, .rows = rows}, {3, 0, 0});
    // The cage reaches 0.4 beyond the wall on both sides and 0.6 above it. With 3 columns and 4
    // rows it runs from 2.6 to 6.4 and is 4.6 high.
    const float left = 2.6f;
    const float right = 3.4f + static_cast<float>(columns);
    const float height = static_cast<float>(rows) + 0.6f;
    engine::SceneObject& bars = root.CreateChild("Bars");
    // The extra 0.01 absorbs rounding from adding 0.8 repeatedly. With 4 columns the seventh step
    // should land on 7.4, exactly the right edge, and could be lost without it.
    for (float x = left; x <= right + 0.01f; x += 0.8f) {
        for (const float z : {1.3f, 3.7f}) {
            Visual(bars, "Bar", PrimitiveType::Cylinder, {x, height / 2, z}, {0.12f, height / 2, 0.12f}, Colours().cageBar);
        }
    }
    Visual(bars, "Roof", PrimitiveType::Cube, {(left + right) / 2, height, 2.5f}, {right - left + 0.4f, 0.25f, 2.8f},
           Colours().dark);
    Visual(root, "Floor", PrimitiveType::Cube, {(left + right) / 2, 0.05f, 2.5f}, {right - left + 0.4f, 0.1f, 2.8f},
           Colours().dark);
    // The spawn point stands at the middle of the cage, at x 4.5 for 3 columns. Its height of 0.1
    // is the top face of the floor plate, which is 0.1 thick and centred at 0.05.
    root.CreateChild("HostageSpawn").AddComponent<obstacles::HostageCreator>();
    root.FindChild("HostageSpawn")->SetLocalPosition({(left + right) / 2, 0.1f, 2.5f});

    root.AddComponent<engine::Animator>(CageController());
    root.AddComponent<obstacles::CageAnimationEventMono>();
    root.AddComponent<obstacles::FireWorkSound>();
    // This text has to match the trigger declared in CageController, or cutting the wall would not
    // open the cage.
    root.AddComponent<obstacles::FullCutedObstacle>()._animTrigger = "Open";
    root.AddComponent<obstacles::ObstacleCubeCounter>().allCubesCutObject = &root;
}

// --- pick-ups ---

void BuildDiamondRow(engine::SceneObject& root) {
    AddSegment(root, 14);
    AddKeyPoint(root, {12, 1, 0});
    // Five diamonds from x 3 to x 11 in a zigzag, heights alternating between 2.5 and 4. Each
    // idles 0.15 s later than the one before, so the last has a delay of 0.6 s.
    for (int i = 0; i < 5; ++i) {
        const float x = 3 + static_cast<float>(i) * 2;
        AddPickupDiamond(root, {x, 2.5f + static_cast<float>(i % 2) * 1.5f, 0}, {.idleDelay = 0.15f * static_cast<float>(i)});
    }
}

void BuildLooseDiamonds(engine::SceneObject& root) {
    AddSegment(root, 10);
    AddCubes(root, {.shape = BlockShape::Wall, .columns = 4, .rows = 3}, {3, 0, 0});
    // One diamond over the middle of each column, at x 3.5, 4.5, 5.5 and 6.5, just above the three
    // rows of cubes.
    for (int i = 0; i < 4; ++i) {
        AddPickupDiamond(root, {3.5f + static_cast<float>(i), 3.8f, 0}, {.canFall = true});
    }
}

void BuildBigCrystal(engine::SceneObject& root) {
    AddSegment(root, 16);
    AddKeyPoint(root, {14, 1, 0});
    // The pedestal stands 2.5 units back from the road's centre line, while the crystal itself
    // hangs at z 0, where the cubes and key points also are.
    Visual(root, "Pedestal", PrimitiveType::Cylinder, {7, 1.5f, 2.5f}, {1.2f, 1.5f, 1.2f}, Colours().metal);
    AddBigCrystal(root, {7, 5, 0});
}

void BuildDiceBlock(engine::SceneObject& root) {
    AddSegment(root, 10);
    AddKeyPoint(root, {8.5f, 1, 0});
    // Cubes and dice get a common parent below the root, so the cut logic is tied to this stand
    // and not to the whole segment. The dice sits over the wall's middle, x 3 plus half of 4
    // columns.
    engine::SceneObject& obstacle = root.CreateChild("DiceStand");
    AddCubes(obstacle, {.shape = BlockShape::Wall, .columns = 4, .rows = 4}, {3, 0, 0});
    AddDice(obstacle, {5, 4.7f, 0});
    obstacle.AddComponent<obstacles::FullCutedObstacle>();
    obstacle.AddComponent<obstacles::ObstacleCubeCounter>().allCubesCutObject = &obstacle;
}

// --- presses ---

std::shared_ptr<const AnimatorController> PressController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto stamp = std::make_shared<AnimationClip>("Stamp", true);
        // The head waits at 6.2 for 0.9 s, drops in 0.15 s, rests until 1.4 s and is back up at
        // 2.0 s. The first and last keys are equal, so repeating the clip causes no jump. The
        // sound falls on the moment of impact.
        stamp->Position("Head", {{0, {0, 6.2f, 0}}, {0.9f, {0, 6.2f, 0}}, {1.05f, {0, 1.3f, 0}}, {1.4f, {0, 1.3f, 0}}, {2.0f, {0, 6.2f, 0}}});
        stamp->Event(1.05f, "PlaySound");
        auto off = std::make_shared<AnimationClip>("Off");
        // Switching off lifts the head from its lowest point to 7, above its usual rest height.
        // The event comes on the last key, when the head is out of the way.
        off->Position("Head", {{0, {0, 1.3f, 0}}, {0.5f, {0, 7, 0}}});
        off->Event(0.5f, "KillDeadthZone");
        auto c = Controller();
        c->AddTrigger("Off");
        c->AddState("Stamp", stamp).AddState("Off", off);
        c->AddTransition(AnimatorTransition::When("Stamp", "Off", {AnimatorCondition::If("Off")}));
        return c;
    }();
    return controller;
}

// The two press templates build the same machine and differ only in the delay passed here.
void BuildPress(engine::SceneObject& root, float delay) {
    const float length = 12;
    const float x = 5;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    engine::SceneObject& press = root.CreateChild("Press");
    press.SetLocalPosition({x, 0, 0});
    for (const float dx : {-1.6f, 1.6f}) Visual(press, "Post", PrimitiveType::Cube, {dx, 4, 1.8f}, {0.4f, 8, 0.4f}, Colours().metal);
    Visual(press, "Beam", PrimitiveType::Cube, {0, 8.2f, 1.8f}, {3.8f, 0.5f, 0.6f}, Colours().metal);
    engine::SceneObject& head = press.CreateChild("Head");
    // Same height as the first key of the Stamp clip, so the head does not jump when the clip
    // starts. The plate's underside is 0.6 below this point: 5.6 above the road when raised, 0.7
    // when down.
    head.SetLocalPosition({0, 6.2f, 0});
    Visual(head, "Plate", PrimitiveType::Cube, {0, -0.3f, 0}, {2.6f, 0.6f, 3}, Colours().red);
    Visual(head, "Ram", PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.6f, 1.2f, 0.6f}, Colours().dark);
    engine::SceneObject& splash = press.CreateChild("Splash");
    AddBurst(splash, {0.9f, 0.2f, 0.2f, 1}, 30, 8);

    // The zone hangs on the press and not on the head, so it stays in place while the head moves.
    // It reaches from the road to 6.4, and its width of 2.4 is the hazard length given in the
    // template table.
    engine::SceneObject& zone = press.CreateChild("KillZone");
    zone.SetTag("Fail");
    zone.SetLocalPosition({0, 3.2f, 0});
    zone.AddComponent<engine::BoxCollider>(Vec3{2.4f, 6.4f, 3}).SetTrigger(true);
    zone.AddComponent<obstacles::PressKilling>();

    // The animator has to exist before the timer below, which is given its address.
    auto& animator = press.AddComponent<engine::Animator>(PressController());
    press.AddComponent<obstacles::CanonShotSound>();
    press.AddComponent<obstacles::KillDeadZone>()._failObjects = {&zone};
    auto& timer = press.AddComponent<obstacles::ObstacleActiveTimer>();
    timer._animator = &animator;
    timer._timer = delay;
    timer._speed = 1;
}

// --- power roller ---

std::shared_ptr<const AnimatorController> RollerController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto spin = std::make_shared<AnimationClip>("Spin", true);
        // One full turn per second. The end angle of -360 is the same pose as 0, so the loop shows
        // no seam.
        spin->Rotation("Roller", {{0, {0, 0, 0}}, {0.5f, {0, 0, -180}}, {1.0f, {0, 0, -360}}});
        auto c = Controller();
        // The name comes from PowerObstacleMono, so component and controller cannot drift apart. A
        // value of 1 stops the roller, and there is no transition that starts it again.
        c->AddInt(std::string(obstacles::PowerObstacleMono::ParameterName));
        c->AddState("Spin", spin).AddState("Stopped", nullptr);
        c->AddTransition(AnimatorTransition::When(
            "Spin", "Stopped", {AnimatorCondition::Equals(std::string(obstacles::PowerObstacleMono::ParameterName), 1)}));
        return c;
    }();
    return controller;
}

void BuildPowerRoller(engine::SceneObject& root) {
    const float length = 12;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    engine::SceneObject& machine = root.CreateChild("PowerRoller");
    machine.SetLocalPosition({5, 0, 0});
    engine::SceneObject& plank = Visual(machine, "Base", PrimitiveType::Cube, {0, 0.15f, 0}, {3.4f, 0.3f, 3}, Colours().wood);
    plank.AddComponent<obstacles::ObstacleMaterialSize>()._sizes = {1, 2, 3};
    // Drum and spikes share this parent because the clip turns it as one. The two trigger boxes
    // further down belong to the machine instead, so they do not spin.
    engine::SceneObject& roller = machine.CreateChild("Roller");
    roller.SetLocalPosition({0, 1.5f, 0});
    // Tipping the cylinder by 90 degrees about x lays its axis along z, the axis the roller turns
    // on.
    Visual(roller, "Drum", PrimitiveType::Cylinder, {0, 0, 0}, {2.2f, 1.4f, 2.2f}, Colours().yellow)
        .SetLocalEulerAngles({90, 0, 0});
    // Eight spikes at 45 degree steps close the circle. The rotation must be set before the
    // position, which turns an offset of 1.2 by it: spike 2, at 90 degrees, moves from straight up
    // to x -1.2.
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& spike = Visual(roller, "Spike", PrimitiveType::Cube, {0, 0, 0}, {0.3f, 0.9f, 2.4f}, Colours().dark);
        spike.SetLocalEulerAngles({0, 0, static_cast<float>(i) * 45});
        spike.SetLocalPosition(spike.LocalRotation() * Vec3{0, 1.2f, 0});
    }
    engine::SceneObject& hit = machine.CreateChild("Knock");
    hit.SetTag("PowerObstacle");
    hit.SetLocalPosition({0, 1.5f, 0});
    // The box spans 0.3 to 2.7 in height, starting at the top of the wooden base. Its length of
    // 2.4 along the road is repeated as the hazard in the template table.
    hit.AddComponent<engine::BoxCollider>(Vec3{2.4f, 2.4f, 2.4f}).SetTrigger(true);
    engine::SceneObject& sensor = machine.CreateChild("Sensor");
    sensor.SetLocalPosition({0, 1.5f, 0});
    // Larger than the knock box and centred on the same point, so a hero coming along the road
    // enters it 0.8 units before the knock.
    sensor.AddComponent<engine::BoxCollider>(Vec3{4, 4, 3}).SetTrigger(true);
    sensor.AddComponent<obstacles::PowerObstacleMono>();
    machine.AddComponent<engine::Animator>(RollerController());
}

// --- anvil over an enemy ---

std::shared_ptr<const AnimatorController> EnemyController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = Controller();
        // Starts at -1, which matches no pose, so the enemy stands still until a number is set.
        c->AddInt("Number", -1);
        const char* arms[] = {"ForearmL", "ForearmR"};
        c->AddState("Stand", nullptr);
        for (int pose = 0; pose < obstacles::EnemyKill::Poses; ++pose) {
            auto clip = std::make_shared<AnimationClip>("Pose" + std::to_string(pose));
            // Higher poses raise the arm further: pose 2 lifts the left forearm to 1.3 + 0.5 =
            // 1.8, pose 3 the right one to 2.05. Even numbers use the left arm, odd ones the
            // right.
            const float lift = 0.25f * static_cast<float>(pose);
            clip->Position(arms[pose % 2], {{0, {pose % 2 ? 0.42f : -0.42f, 1.15f, 0}},
                                            {0.5f, {pose % 2 ? 0.5f : -0.5f, 1.3f + lift, -0.2f}},
                                            {1.0f, {pose % 2 ? 0.42f : -0.42f, 1.15f, 0}}});
            clip->Rotation("Head", {{0, {0, 0, 0}}, {0.5f, {0, 0, pose % 2 ? 10.0f : -10.0f}}, {1.0f, {0, 0, 0}}});
            // Comes on the last key, when forearm and head are back where the clip began, so the
            // following pose starts from the same stance.
            clip->Event(1.0f, "ChangeNumber");
            const std::string state = "Pose" + std::to_string(pose);
            c->AddState(state, clip);
            // Pose 2 is entered when Number equals 2, and so on. The loop runs to
            // EnemyKill::Poses, so raising that count adds clips and transitions here without
            // further edits.
            c->AddTransition(AnimatorTransition::When("", state, {AnimatorCondition::Equals("Number", static_cast<float>(pose))}));
        }
        return c;
    }();
    return controller;
}

// A cauldron enemy standing at the local position; its ragdoll's parts are joined at hinges.
engine::SceneObject& AddEnemy(engine::SceneObject& root, Vec3 local) {
    engine::SceneObject& enemy = root.CreateChild("Enemy");
    enemy.SetLocalPosition(local);
    enemy.AddComponent<engine::BoxCollider>(Vec3{1.4f, 2.6f, 1.4f}).SetTrigger(true);
    // The skin: a cauldron-coloured apron, the first mesh of the enemy.
    Visual(enemy, "Apron", PrimitiveType::Cube, {0, 1.2f, -0.2f}, {0.65f, 0.8f, 0.05f}, Colours().dark);
    // Named through the constant in BoomAfterKill, so the builder and that component use the same
    // name for the skeleton.
    engine::SceneObject& rig = enemy.CreateChild(obstacles::BoomAfterKill::SkeletonName);
    const std::vector<engine::SceneObject*> parts =
        AddFigure(rig, {{0.35f, 0.6f, 0.25f, 1}, {0.55f, 0.75f, 0.45f, 1}, {0.3f, 0.25f, 0.2f, 1}});
    // Filled in the order of parts, so one index picks the same limb in both lists. The joints
    // below and EnemyKill rely on this list being complete.
    std::vector<engine::Ref<engine::RigidBody>> bodies;
    for (engine::SceneObject* part : parts) {
        part->SetLayer(8);  // a falling body does not catch on its neighbours
        part->AddComponent<engine::BoxCollider>();
        auto& body = part->AddComponent<engine::RigidBody>();
        body.SetMass(0.5f);
        body.SetAngularDrag(2);
        bodies.emplace_back(&body);
    }
    // Limbs hang on the trunk: thighs and arms on the pelvis and chest, shins and forearms on them.
    const int joints[][2] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 7}, {6, 7}, {7, 0}, {8, 7}, {9, 5}, {10, 6}};
    // A second loop is needed because some parts hang on later ones: part 5 is joined to part 7,
    // whose body would not exist yet if bodies and hinges were made together.
    for (const auto& j : joints) {
        engine::SceneObject& part = *parts[static_cast<std::size_t>(j[0])];
        auto& hinge = part.AddComponent<engine::HingeJoint>();
        hinge.SetConnectedBody(bodies[static_cast<std::size_t>(j[1])].Get());
        // Turning about z keeps the limbs swinging in the plane of the road's length and height.
        hinge.SetAxis({0, 0, 1});
        part.AddComponent<obstacles::HingeJointFix>();
    }
    engine::SceneObject& boom = enemy.CreateChild("Boom");
    boom.SetLocalPosition({0, 1.4f, 0});
    AddBurst(boom, {0.5f, 0.8f, 0.3f, 1}, 40, 9);
    enemy.AddComponent<engine::Animator>(EnemyController());
    enemy.AddComponent<obstacles::EnemyKill>()._rigidbodies = bodies;
    enemy.AddComponent<obstacles::BoomAfterKill>();
    return enemy;
}

// The enemy stands under a wooden frame from which the anvil hangs on a rope of cubes. Cutting the
// whole rope frees the anvil to fall on it.
void BuildAnvil(engine::SceneObject& root) {
    const float length = 14;
    const float x = 8;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    AddEnemy(root, {x, 0, 0});
    for (const float dx : {-2.5f, 2.5f}) Visual(root, "Post", PrimitiveType::Cube, {x + dx, 6.5f, 2}, {0.4f, 13, 0.4f}, Colours().wood);
    Visual(root, "Beam", PrimitiveType::Cube, {x, 13, 1}, {5.4f, 0.5f, 2.4f}, Colours().wood);

    engine::SceneObject& anvil = root.CreateChild("Anvil");
    anvil.SetLocalPosition({x, 6.6f, 0});
    // The three blocks overlap by 0.05, so no gap shows between them. Together they reach from 0.6
    // below to 0.6 above the anvil's centre.
    Visual(anvil, "Top", PrimitiveType::Cube, {0, 0.35f, 0}, {1.8f, 0.5f, 1}, Colours().dark);
    Visual(anvil, "Waist", PrimitiveType::Cube, {0, -0.1f, 0}, {0.8f, 0.5f, 0.8f}, Colours().dark);
    Visual(anvil, "Foot", PrimitiveType::Cube, {0, -0.45f, 0}, {1.4f, 0.3f, 1}, Colours().dark);
    // It hangs as a ghost: neither floor nor wall until the rope is cut.
    auto& anvilBox = anvil.AddComponent<engine::BoxCollider>(Vec3{1.6f, 1.1f, 1});
    anvilBox.SetTrigger(true);
    auto& anvilBody = anvil.AddComponent<engine::RigidBody>();
    anvilBody.SetMass(40);
    // A kinematic body ignores gravity, which is what holds the anvil up; the rope has no physical
    // link to it.
    anvilBody.SetKinematic(true);
    anvil.AddComponent<obstacles::AnvilFall>();

    engine::SceneObject& rope = root.CreateChild("Rope");
    // A wall is placed by its left edge, so a single column needs x - 0.5 to be centred over the
    // anvil. It starts at 7.5, just above the anvil's top at 7.2.
    AddCubes(rope, {.shape = BlockShape::Wall, .columns = 1, .rows = 5, .colourByHeight = false}, {x - 0.5f, 7.5f, 0});
    Visual(rope, "Cord", PrimitiveType::Cylinder, {x, 10, 0.6f}, {0.12f, 2.8f, 0.12f}, Colours().rope);
    auto& released = rope.AddComponent<obstacles::FullCutedObstacle>();
    rope.AddComponent<obstacles::ObstacleCubeCounter>().allCubesCutObject = &rope;
    // The listener runs long after this function has returned, so it captures handles by value and
    // not the local references. Each is tested when used, in case the anvil is already gone.
    engine::Ref<engine::RigidBody> body = &anvilBody;
    engine::Ref<engine::BoxCollider> box = &anvilBox;
    released.RewardEvent().AddListener([body, box] {
        // The box turns solid before the body is released, so the anvil never falls as a mere
        // trigger.
        if (auto* b = box.Get()) b->SetTrigger(false);
        if (auto* r = body.Get()) r->SetKinematic(false);
    });
}

// --- cannon and cauldron ---

std::shared_ptr<const AnimatorController> CannonController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto fire = std::make_shared<AnimationClip>("Fire");
        // The barrel kicks back 0.6 along z, away from the enemy, and returns by 0.5 s. The
        // resting point repeats the barrel's position in BuildCannon; change both together or the
        // barrel jumps when fired.
        fire->Position("Barrel", {{0, {0, 2.2f, 9}}, {0.1f, {0, 2.2f, 9.6f}}, {0.5f, {0, 2.2f, 9}}});
        // Shot and force fall together in the middle of the kick. The last sound comes at 0.6 s,
        // after the barrel has settled.
        fire->Event(0.05f, "PlayShot");
        fire->Event(0.05f, "SetForce");
        fire->Event(0.6f, "PlaySound");
        auto c = Controller();
        c->AddTrigger("Fire");
        c->AddState("Ready", nullptr).AddState("Fire", fire);
        c->AddTransition(AnimatorTransition::When("Ready", "Fire", {AnimatorCondition::If("Fire")}));
        return c;
    }();
    return controller;
}

void BuildCannon(engine::SceneObject& root) {
    const float length = 12;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    // The trigger wall on the road; cutting it fires the cannon behind at the enemy in the cauldron.
    engine::SceneObject& wall = root.CreateChild("Trigger");
    AddCubes(wall, {.shape = BlockShape::Wall, .columns = 3, .rows = 3}, {3, 0, 0});
    auto& fired = wall.AddComponent<obstacles::FullCutedObstacle>();
    wall.AddComponent<obstacles::ObstacleCubeCounter>().allCubesCutObject = &wall;

    engine::SceneObject& cannon = root.CreateChild("Cannon");
    // The line of fire runs along z towards the road: barrel at 9, balls near 8, enemy at 5 and
    // the stop at 3.
    cannon.SetLocalPosition({8, 0, 0});
    engine::SceneObject& barrel = Visual(cannon, "Barrel", PrimitiveType::Cylinder, {0, 2.2f, 9}, {1, 1.2f, 1}, Colours().dark);
    barrel.SetLocalEulerAngles({90, 0, 0});
    Visual(cannon, "Wheels", PrimitiveType::Cylinder, {0, 0.8f, 9}, {1.6f, 0.2f, 1.6f}, Colours().wood).SetLocalEulerAngles({0, 0, 90});
    Visual(cannon, "Cauldron", PrimitiveType::Cylinder, {0, 0.6f, 5}, {2.4f, 0.6f, 2.4f}, Colours().metal);
    AddEnemy(cannon, {0, 0.6f, 5});
    auto& shooter = cannon.AddComponent<obstacles::SharKillerController>();
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& ball = cannon.CreateChild("Sphere");
        // The balls are staggered so they do not share a place: the first at x -0.3, z 8, the
        // second at x 0.3, z 7.2.
        ball.SetLocalPosition({static_cast<float>(i) * 0.6f - 0.3f, 2.2f, 8 - static_cast<float>(i) * 0.8f});
        ball.SetLocalScale({0.8f, 0.8f, 0.8f});
        ball.AddComponent<engine::MeshRenderer>(PrimitiveType::Sphere, Colours().dark);
        ball.AddComponent<engine::SphereCollider>().SetTrigger(true);
        auto& body = ball.AddComponent<engine::RigidBody>();
        // Without gravity a ball hangs where it is placed, yet as a body that is not kinematic it
        // still answers to a force.
        body.SetUseGravity(false);
        body.SetKinematic(false);
        shooter.sharKillers.emplace_back(&ball.AddComponent<obstacles::SharKiller>());
    }
    // The balls end in the cauldron's back wall, well behind the hero's road.
    engine::SceneObject& stop = cannon.CreateChild("BallStop");
    stop.SetTag("Fail");
    stop.SetLocalPosition({0, 2.2f, 3});
    stop.AddComponent<engine::BoxCollider>(Vec3{3, 3, 0.5f});
    cannon.AddComponent<obstacles::GasBottleSound>();
    cannon.AddComponent<obstacles::CanonShotSound>();
    cannon.AddComponent<engine::Animator>(CannonController());
    // Taken only after the animator has been added above, since an earlier lookup would find none.
    // The wall's listener keeps this handle and sets Fire when the last cube is cut.
    engine::Ref<engine::Animator> trigger = cannon.GetComponent<engine::Animator>();
    fired.RewardEvent().AddListener([trigger] {
        if (auto* a = trigger.Get()) a->SetTrigger("Fire");
    });
}

// --- crumbling bridge ---

void BuildCrushBridge(engine::SceneObject& root) {
    const float length = 14;
    AddSegment(root, length);
    // The road stops at 3 and goes on at 11. The deck, 8 long and centred at 7, fills exactly this
    // opening.
    AddMeshEnd(root, {3, 0, 0});
    AddMeshStart(root, {11, 0, 0});
    // A shallow pit with a floor: the bridge falls away under the hero, not the hero out of the level.
    engine::SceneObject& pit = root.CreateChild("PitFloor");
    pit.SetTag("Ground");
    pit.SetLocalPosition({7, -3.5f, 0});
    // The solid floor's top lies at -3. The trigger sharing its centre is taller and ends at -2.7,
    // so whoever stands on the floor is also inside the trigger.
    pit.AddComponent<engine::BoxCollider>(Vec3{8.4f, 1, 30});
    pit.AddComponent<engine::BoxCollider>(Vec3{8.4f, 1.6f, 30}).SetTrigger(true);
    Visual(pit, "Look", PrimitiveType::Cube, {0, 0, 0}, {8.4f, 1, 8}, Colours().dark);

    engine::SceneObject& deck = root.CreateChild("Deck");
    deck.SetLocalPosition({7, -0.15f, 0});
    // Centred at -0.15 and 0.3 thick, so its upper face is at height 0.
    deck.AddComponent<engine::BoxCollider>(Vec3{8, 0.3f, 6});
    Visual(deck, "Grate", PrimitiveType::Cube, {0, 0, 0}, {8, 0.12f, 6}, Colours().metal);
    auto& crush = deck.AddComponent<obstacles::CrushPlatform>();
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject& brick = root.CreateChild("Brick");
        // Centres run from 3.5 to 10.5, one per unit. At 0.95 wide the bricks leave 0.05 between
        // neighbours, and their tops at -0.35 stay 0.05 clear of the deck's underside.
        brick.SetLocalPosition({3.5f + static_cast<float>(i), -0.75f, 0});
        brick.SetLocalScale({0.95f, 0.8f, 5});
        brick.AddComponent<engine::MeshRenderer>(PrimitiveType::Cube, Colours().wood);
        brick.AddComponent<engine::BoxCollider>();
        brick.SetLayer(8);
        auto& body = brick.AddComponent<engine::RigidBody>();
        // Kinematic bricks hold still under the deck. CrushPlatform receives their bodies in order
        // along the road.
        body.SetKinematic(true);
        crush._rigidbodies.emplace_back(&body);
    }
}

// --- elevator ---

std::shared_ptr<const AnimatorController> CabinController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto up = std::make_shared<AnimationClip>("Up");
        // These are full positions and not offsets. The first repeats the cabin's placement in
        // BuildElevator, so moving the cabin there alone would make it jump when called. It climbs
        // 9 units in 2 s.
        up->Position("", {{0, {8, 0, 5}}, {2.0f, {8, 9, 5}}});
        auto c = Controller();
        c->AddTrigger("Call");
        c->AddState("Down", nullptr).AddState("Up", up);
        c->AddTransition(AnimatorTransition::When("Down", "Up", {AnimatorCondition::If("Call")}));
        return c;
    }();
    return controller;
}

void BuildElevator(engine::SceneObject& root) {
    const float length = 12;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    engine::SceneObject& elevator = root.CreateChild("Elevator");
    elevator.AddComponent<obstacles::ElevatorCalling>();
    engine::SceneObject& button = elevator.CreateChild("Button");
    button.SetLocalPosition({6, 0.1f, 0});
    // A solid plate and not a trigger, so the hero can stand on it. It covers the road from x 3.5
    // to 8.5 and rises 0.2 above it.
    button.AddComponent<engine::BoxCollider>(Vec3{5, 0.2f, 3});
    Visual(button, "Plate", PrimitiveType::Cube, {0, 0, 0}, {5, 0.2f, 3}, Colours().red);
    button.AddComponent<obstacles::PressedButton>();
    // The inner faces of the rails are 1.65 from the middle and the cabin is 1.6 to either side,
    // which leaves 0.05 to slide. At the top of the ride the cabin's roof reaches 12.3, below the
    // rails' end at 14.
    for (const float dx : {-1.8f, 1.8f}) Visual(root, "Rail", PrimitiveType::Cube, {8 + dx, 7, 5}, {0.3f, 14, 0.3f}, Colours().metal);
    engine::SceneObject& cabin = root.CreateChild("Cabin");
    cabin.SetLocalPosition({8, 0, 5});
    Visual(cabin, "Floor", PrimitiveType::Cube, {0, 0.1f, 0}, {3.2f, 0.2f, 2.6f}, Colours().metal);
    Visual(cabin, "Roof", PrimitiveType::Cube, {0, 3.2f, 0}, {3.2f, 0.2f, 2.6f}, Colours().metal);
    Visual(cabin, "Back", PrimitiveType::Cube, {0, 1.6f, 1.2f}, {3.2f, 3, 0.2f}, Colours().yellow);
    cabin.AddComponent<engine::Animator>(CabinController());
}

// --- screw barrier ---

std::shared_ptr<const AnimatorController> ScrewController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto fall = std::make_shared<AnimationClip>("Fall");
        // The plate is 6 high, so a centre at -3.2 puts its upper edge at -0.2, below the road.
        // The thread makes two full turns in the same 0.6 s.
        fall->Position("Barrier", {{0, {0, 3, 0}}, {0.6f, {0, -3.2f, 0}}});
        fall->Rotation("Thread", {{0, {0, 0, 0}}, {0.6f, {0, 720, 0}}});
        auto c = Controller();
        c->AddTrigger("Fall");
        c->AddState("Holding", nullptr).AddState("Fall", fall);
        c->AddTransition(AnimatorTransition::When("Holding", "Fall", {AnimatorCondition::If("Fall")}));
        return c;
    }();
    return controller;
}

void BuildScrew(engine::SceneObject& root) {
    const float length = 12;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    engine::SceneObject& screw = root.CreateChild("Screw");
    screw.SetLocalPosition({6, 0, 0});
    engine::SceneObject& barrier = screw.CreateChild("Barrier");
    // Must equal the first key of the Fall clip. With its centre at 3 the plate stands on the road
    // and reaches up to 6.
    barrier.SetLocalPosition({0, 3, 0});
    Visual(barrier, "Plate", PrimitiveType::Cube, {0, 0, 0}, {0.8f, 6, 4}, Colours().metal);
    auto& wall = barrier.AddComponent<engine::BoxCollider>(Vec3{0.8f, 6, 4});
    Visual(screw, "Thread", PrimitiveType::Cylinder, {0, 7.2f, 0}, {0.5f, 1.2f, 0.5f}, Colours().yellow);
    // The gear above the barrier: the blade brushing it lets the screw go.
    engine::SceneObject& mount = screw.CreateChild("GearMount");
    engine::SceneObject& gear = mount.CreateChild("Gear");
    gear.SetLocalPosition({0, 9, 0});
    Visual(gear, "Wheel", PrimitiveType::Cylinder, {0, 0, 0}, {2, 0.3f, 2}, Colours().yellow).SetLocalEulerAngles({90, 0, 0});
    gear.AddComponent<engine::BoxCollider>(Vec3{2.4f, 2.4f, 2}).SetTrigger(true);
    gear.AddComponent<obstacles::GearPush>();
    auto& component = screw.AddComponent<obstacles::Screw>();
    // Screw is given the barrier's solid box, so the box has to be created before this point.
    component.boxColliders = {&wall};
    screw.AddComponent<engine::Animator>(ScrewController());
}


// --- rotor blades ---

// Two turns with the hero held at the hub, then the hub's catch swings it out forward and lets go.
std::shared_ptr<const AnimatorController> RotorController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        // Idle turns the blades alone, once in 4 s, while Spin turns the whole hub. That is why
        // the blades are a separate child of the hub.
        idle->Rotation("Hub/Blades", {{0, {0, 0, 0}}, {2.0f, {0, 0, -180}}, {4.0f, {0, 0, -360}}});
        auto spin = std::make_shared<AnimationClip>("Spin");
        spin->Rotation("Hub", {{0, {0, 0, 0}}, {1.0f, {0, 0, -360}}, {2.0f, {0, 0, -720}}});
        // DotMove waits at the hub until 2.0 s, when two whole turns have brought the hub back to
        // its starting angle. Only then does its local x point forward along the road, so the
        // throw of 6 goes the right way.
        spin->Position("Hub/DotMove", {{0, {0, 0, 0}}, {2.0f, {0, 0, 0}}, {2.6f, {RotorThrow, 0, 0}}});
        // Set at the end of the throw. If the keys are retimed, move this too, or the move would
        // be reported finished before or after it really is.
        spin->Event(2.6f, "FinishMove");
        auto c = Controller();
        c->AddTrigger("Start");
        c->AddState("Idle", idle).AddState("Spin", spin);
        c->AddTransition(AnimatorTransition::When("Idle", "Spin", {AnimatorCondition::If("Start")}));
        return c;
    }();
    return controller;
}

void BuildRotor(engine::SceneObject& root) {
    const float length = 16;
    AddSegment(root, length);
    AddKeyPoint(root, {length - 1.5f, 1, 0});
    // The catch zone reaches from the road to high above it: a hero riding past the mast is caught.
    engine::SceneObject& rotor = root.CreateChild("Rotor");
    rotor.SetLocalPosition({6, RotorHubHeight, 0});
    // The height comes to 2 * 7 - 1 = 13 around the hub at 7, so the zone spans 0.5 to 13.5.
    rotor.AddComponent<engine::BoxCollider>(Vec3{3, 2 * RotorHubHeight - 1, 4}).SetTrigger(true);
    Visual(rotor, "Mast", PrimitiveType::Cube, {0, -RotorHubHeight / 2, 2.2f}, {0.6f, RotorHubHeight, 0.6f}, Colours().metal);
    Visual(rotor, "Foot", PrimitiveType::Cube, {0, -RotorHubHeight + 0.15f, 2.2f}, {2.4f, 0.3f, 2.4f}, Colours().dark);
    engine::SceneObject& hub = rotor.CreateChild("Hub");
    Visual(hub, "Cap", PrimitiveType::Cylinder, {0, 0, 1.6f}, {1.4f, 0.4f, 1.4f}, Colours().red).SetLocalEulerAngles({90, 0, 0});
    // Idling turns only the blades, so a caught hero keeps its place relative to the hub.
    engine::SceneObject& blades = hub.CreateChild("Blades");
    // Two bars 9 long, crossed at right angles, look like four blades reaching 4.5 from the hub.
    // At z 1.9 they turn behind the road's centre line.
    for (const float angle : {0.0f, 90.0f}) {
        Visual(blades, "Blade", PrimitiveType::Cube, {0, 0, 1.9f}, {9, 0.35f, 0.5f}, Colours().yellow).SetLocalEulerAngles({0, 0, angle});
    }
    // An empty object for the Spin clip to move. The clip spells its path out as text, so a new
    // value for the constant needs the same change there.
    hub.CreateChild(obstacles::FlyPlayer::DotMoveName);
    rotor.AddComponent<engine::Animator>(RotorController());
    rotor.AddComponent<obstacles::FlyPlayer>();
}

}  // namespace

// The list is built on the first call and stays for the rest of the run, so references to its
// entries remain valid. The builders run only when someone calls them with a root.
const std::vector<ObstacleTemplate>& InteractiveObstacleTemplates() {
    // The length here is repeated inside most builders and must match, for example 12 for the
    // press. Lambdas supply the extra arguments some builders take: H1 is a cage around 3 columns
    // and 4 rows on a road of 10.
    static const std::vector<ObstacleTemplate> templates = {
        {Info("Hostage-Cage-H1", "H1", 10, 0), [](engine::SceneObject& r) { BuildCage(r, 3, 4, 10); }},
        {Info("Hostage-CageTall-H2", "H2", 12, 1), [](engine::SceneObject& r) { BuildCage(r, 4, 7, 12); }},
        {Info("Pickup-Row-DR", "DR", 14, 0), BuildDiamondRow},
        {Info("Pickup-Loose-DL", "DL", 10, 1), BuildLooseDiamonds},
        {Info("Pickup-BigCrystal-BC", "BC", 16, 1), BuildBigCrystal},
        {Info("Dice-Block-DC", "DC", 10, 1), BuildDiceBlock},
        {Info("Press-Stamp-PR", "PR", 12, 3, 2.4f), [](engine::SceneObject& r) { BuildPress(r, 0.2f); }},
        {Info("Press-Late-PL", "PL", 12, 3, 2.4f), [](engine::SceneObject& r) { BuildPress(r, 1.0f); }},
        {Info("Power-Roller-PW", "PW", 12, 2, 2.4f), BuildPowerRoller},
        {Info("Anvil-Enemy-AV", "AV", 14, 2), BuildAnvil},
        {Info("Cannon-Cauldron-CA", "CA", 12, 1), BuildCannon},
        {Info("Crush-Bridge-CR", "CR", 14, 2), BuildCrushBridge},
        {Info("Elevator-Lift-EL", "EL", 12, 0), BuildElevator},
        {Info("Screw-Barrier-SC", "SC", 12, 2), BuildScrew},
        {Info("Rotor-Blades-RB", "RB", 16, 2), BuildRotor},
        {Info("Ride-Platform-RP", "RP", RideLayout::Length, 2, 0, RideLayout::Gap), BuildRidePlatform},
    };
    return templates;
}

}  // namespace game::content

/*
 * Builds the collectable objects and the dice as trees of scene objects, with colliders, meshes,
 * animators and game components attached. Plain, big and little diamonds share one dressing
 * routine, which differs only by the options given. Animation clips find their targets by child
 * name, so the names used when building and the paths in the controllers have to agree. The game
 * components receive plain pointers to children of the object that carries them, or to components
 * on those children.
 */
#include "game/content/PickupTemplates.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "game/content/LevelFigures.h"
#include "game/content/LevelMaterials.h"
#include "game/obstacles/BigCrystal.h"
#include "game/obstacles/ChestRoomKey.h"
#include "game/obstacles/Diamond.h"
#include "game/obstacles/DiamondParticleController.h"
#include "game/obstacles/Dice.h"

namespace game::content {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;

// A gem turning in place, and the "+1" of a collected one rising and fading.
std::shared_ptr<const AnimatorController> SpinController(const char* path, float seconds) {
    // The clip ends at 360 degrees, the same pose as its start, so a repeat shows no jump. With
    // 2.4 seconds the gem turns 150 degrees a second. The path names the child to turn, seen from
    // the object that carries the animator.
    auto spin = std::make_shared<AnimationClip>("Spin", true);
    spin->Rotation(path, {{0, {0, 0, 0}}, {seconds / 2, {0, 180, 0}}, {seconds, {0, 360, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", spin);
    return controller;
}

// The empty path means the animated object itself, so the position keys replace its own local
// position and start from its parent's origin. In 0.6 seconds it rises 2.5 units and shrinks from
// 0.6 to 0.05, and the last key then switches it off.
std::shared_ptr<const AnimatorController> PopUpController() {
    auto rise = std::make_shared<AnimationClip>("Rise");
    rise->Position("", {{0, {0, 0, 0}}, {0.6f, {0, 2.5f, 0}}});
    rise->Scale("", {{0, {0.6f, 0.6f, 0.6f}}, {0.45f, {0.5f, 0.5f, 0.5f}}, {0.6f, {0.05f, 0.05f, 0.05f}}});
    rise->Active("", {{0, true}, {0.6f, false}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rise", rise);
    return controller;
}

// Dresses an object the caller already has, so it serves both a child diamond and the root of a
// template. Size multiplies the trigger box and the gem but not the object's own scale, so the
// rising counter looks alike on diamonds of different sizes. Size 0.5 gives a box of 0.7 and a gem
// 0.45 wide and 0.55 high.
void DressDiamond(engine::SceneObject& diamond, const DiamondOptions& options) {
    // Facing back along the road: a knock sends it on ahead (+x), where the road goes on.
    diamond.SetLocalEulerAngles({0, -90, 0});
    const float s = options.size;
    diamond.AddComponent<engine::BoxCollider>(engine::Vec3{1.4f * s, 1.4f * s, 1.4f * s}).SetTrigger(true);

    // The spin clip below looks this child up as "Gem"; rename both together.
    engine::SceneObject& gem = diamond.CreateChild("Gem");
    gem.SetLocalScale({0.9f * s, 1.1f * s, 0.9f * s});
    gem.AddComponent<engine::MeshRenderer>(GemMesh(), Level().diamond);

    engine::SceneObject& counter = diamond.CreateChild(obstacles::Diamond::CounterName);
    counter.AddComponent<engine::MeshRenderer>(GemMesh(), Level().diamond);
    counter.AddComponent<engine::Animator>(PopUpController());
    // Hidden until a collection shows it; its clip also ends by switching it off.
    counter.SetActive(false);

    // The animator sits on the diamond but turns only the gem, which leaves the facing set above
    // and the trigger box unturned.
    diamond.AddComponent<engine::Animator>(SpinController("Gem", 2.4f));
    auto& component = diamond.AddComponent<obstacles::Diamond>();
    component._canFall = options.canFall;
    component._animatorTimer = options.idleDelay;
    component._diamondObj = &gem;
    component._counterObj = &counter;
}

engine::SceneObject& DiamondBody(engine::SceneObject& root, engine::Vec3 local, const DiamondOptions& options) {
    engine::SceneObject& diamond = root.CreateChild("Diamond");
    diamond.SetTag("Diamond");
    diamond.SetLocalPosition(local);
    DressDiamond(diamond, options);
    return diamond;
}

// The lambda captures nothing, so the template can be stored and built long after this call.
engine::Template LittleDiamond() {
    return {"LittleDiamond", [](engine::SceneObject& root) { DressDiamond(root, {.canFall = true, .size = 0.5f}); }};
}

// The root is raised by 1.2, half the trigger's height of 2.4, so the box stands on the parent's
// origin instead of sinking halfway below it.
void BuildKey(engine::SceneObject& root) {
    const engine::MaterialPtr gold = Lit("KeyGold", {1.0f, 0.78f, 0.2f, 1});
    root.AddComponent<engine::BoxCollider>(engine::Vec3{1.6f, 2.4f, 2}).SetTrigger(true);
    root.SetLocalPosition({0, 1.2f, 0});

    engine::SceneObject& model = root.CreateChild("KeyModel");
    // The pieces hang under this extra node because the animator on the model turns its child
    // "Turning". The model's own transform stays free of the clip.
    engine::SceneObject& turning = model.CreateChild("Turning");
    const auto piece = [&](const char* name, engine::PrimitiveType shape, engine::Vec3 at, engine::Vec3 size) {
        engine::SceneObject& p = turning.CreateChild(name);
        p.SetLocalPosition(at);
        p.SetLocalScale(size);
        p.AddComponent<engine::MeshRenderer>(shape, gold);
    };
    // A ring bow of four bars, a shaft and two teeth.
    piece("BowTop", engine::PrimitiveType::Cube, {0, 1.05f, 0}, {0.7f, 0.16f, 0.16f});
    // The four bars are centred on height 0.75: 0.3 above and below it, and 0.35 to either side.
    piece("BowBottom", engine::PrimitiveType::Cube, {0, 0.45f, 0}, {0.7f, 0.16f, 0.16f});
    piece("BowLeft", engine::PrimitiveType::Cube, {-0.35f, 0.75f, 0}, {0.16f, 0.7f, 0.16f});
    piece("BowRight", engine::PrimitiveType::Cube, {0.35f, 0.75f, 0}, {0.16f, 0.7f, 0.16f});
    piece("Shaft", engine::PrimitiveType::Cylinder, {0, -0.2f, 0}, {0.16f, 0.6f, 0.16f});
    piece("Tooth1", engine::PrimitiveType::Cube, {0.2f, -0.55f, 0}, {0.3f, 0.14f, 0.14f});
    piece("Tooth2", engine::PrimitiveType::Cube, {0.2f, -0.8f, 0}, {0.24f, 0.14f, 0.14f});
    model.AddComponent<engine::Animator>(SpinController("Turning", 2.0f));

    engine::SceneObject& glow = root.CreateChild("KeyGlow");
    glow.SetLocalScale({2.6f, 2.6f, 0.2f});
    glow.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere,
                                            engine::MakeMaterial("KeyGlow", engine::ShaderKind::Unlit, {1, 0.95f, 0.6f, 1}));
    glow.SetActive(false);

    engine::SceneObject& sparkle = root.CreateChild("KeySparkle");
    auto& particles = AddBurst(sparkle, {1, 0.85f, 0.3f, 1}, 30);

    auto& key = root.AddComponent<obstacles::ChestRoomKey>();
    // The component gets the whole model, not the turning node, so whatever is done to the model
    // covers its animator too.
    key._keyObject = &model;
    key._bacgroundAniamtion = &glow;
    key._particle = &particles;
}

// The sparkle is created before the controller is added, so it is already a child when the
// controller arrives.
void BuildSparklePool(engine::SceneObject& pool) {
    engine::SceneObject& sparkle = pool.CreateChild("DiamondSparkle");
    AddBurst(sparkle, {0.5f, 0.95f, 1.0f, 1}, 16, 5);
    pool.AddComponent<obstacles::DiamondParticleController>();
}

}  // namespace

engine::SceneObject& AddPickupDiamond(engine::SceneObject& root, engine::Vec3 local, DiamondOptions options) {
    return DiamondBody(root, local, options);
}

// Built on the first call; later calls return the same template, so the reference stays valid.
const engine::Template& ChestRoomKeyTemplate() {
    static const engine::Template key{"ChestRoomKey", BuildKey};
    return key;
}

// A diamond of size 2.6, with a trigger box of 3.64, that keeps its tag and its Diamond component.
// Only the name changes, and the crystal component is added with the template for its little
// diamonds. The falling option stays at its default, off.
engine::SceneObject& AddBigCrystal(engine::SceneObject& root, engine::Vec3 local) {
    engine::SceneObject& big = DiamondBody(root, local, {.size = 2.6f});
    big.SetName("BigCrystal");
    big.AddComponent<obstacles::BigCrystal>().littleCrystal = LittleDiamond();
    return big;
}

engine::SceneObject& AddDice(engine::SceneObject& obstacle, engine::Vec3 local) {
    engine::SceneObject& dice = obstacle.CreateChild("Dice");
    dice.SetLocalPosition(local);
    dice.SetLocalScale({1.4f, 1.4f, 1.4f});
    // A prop: on the left-behind blades' layer it rolls on the road but never props up a blade or the hero.
    dice.SetLayer(2);
    dice.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, Lit("Dice", {0.97f, 0.97f, 0.95f, 1}));
    dice.AddComponent<engine::BoxCollider>();
    auto& body = dice.AddComponent<engine::RigidBody>();
    // Kinematic keeps the dice where it was placed; gravity and its mass count only once this is
    // cleared.
    body.SetKinematic(true);
    body.SetMass(2);
    const engine::MaterialPtr pip = Lit("Pip", {0.1f, 0.1f, 0.15f, 1});
    // The faces the camera and the player see: one, two, three pips.
    const std::vector<std::vector<engine::Vec3>> faces = {
        {{0, 0, -0.51f}},
        {{-0.25f, 0.51f, -0.25f}, {0.25f, 0.51f, 0.25f}},
        {{-0.51f, -0.25f, -0.25f}, {-0.51f, 0, 0}, {-0.51f, 0.25f, 0.25f}},
    };
    // Offsets are in the dice's own space, where a face lies at 0.5, so 0.51 puts a pip's centre
    // just outside it. One pip goes on -z, two on the top and three on -x. The dice's scale of 1.4
    // enlarges offsets and pips alike.
    for (const auto& face : faces) {
        for (const engine::Vec3& at : face) {
            engine::SceneObject& p = dice.CreateChild("Pip");
            p.SetLocalPosition(at);
            p.SetLocalScale({0.16f, 0.16f, 0.16f});
            p.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, pip);
        }
    }
    dice.AddComponent<obstacles::Dice>();
    return dice;
}

// The object takes its name from the Diamond class, so both sides share one constant. Each call
// creates another pool.
engine::SceneObject& DiamondParticlePool() {
    engine::SceneObject& pool = engine::CreateObject(obstacles::Diamond::ParticleName);
    BuildSparklePool(pool);
    return pool;
}

}  // namespace game::content

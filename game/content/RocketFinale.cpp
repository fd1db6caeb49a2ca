// The rocket finish: a rocket on its pad with the launch points at its foot and on its nose, and the
// distance marks stacked above it, each a frame of light with its reward beside it.
#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/RocketFinish.h"
#include "game/finish/RocketFinishDistaceTrigger.h"

namespace game::content {

namespace {

constexpr float kLength = 60;
constexpr float kRocketX = 34;
// The upper launch point, and the zero from which the marks are measured: a rise of 24 stands at
// height 40.
constexpr float kNoseY = 16;
// One distance mark. The table below runs from the lowest to the highest, and an entry's index
// goes into its object's name and picks its post colour. By the formula below, power 0.8 rises 40
// units, past the first six marks but short of the one at 44. The last, at 58, needs a power of
// about 0.97.
struct Mark {
    float rise;  // above the nose
    int reward;  // 0: a mark that only lights up
};
// A launch rises (100 × power)² / 160 units: power 0.4 reaches 10, a perfect tap 62.
constexpr std::array<Mark, 9> kMarks = {
    {{5, 40}, {11, 0}, {16, 80}, {24, 120}, {30, 0}, {35, 180}, {44, 250}, {52, 0}, {58, 400}}};

// The finish component is made first, because the parts that follow are handed to it by pointer
// and each mark points back to it. Materials are static, so repeated builds share them.
void BuildRocket(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto white = PlainMaterial("RocketBody", {0.92f, 0.92f, 0.95f});
    static const auto red = PlainMaterial("RocketRed", {0.9f, 0.2f, 0.2f});
    static const auto pad = PlainMaterial("RocketPad", {0.35f, 0.35f, 0.4f});
    static const auto glass = PlainMaterial("RocketGlass", {0.4f, 0.7f, 1});
    static const auto plate = PlainMaterial("RocketMark", {0.7f, 0.75f, 0.85f});

    engine::SceneObject& rocketObject = root.CreateChild("RocketFinish");
    // Whoever comes into the finish is taken to the rocket.
    Trigger(rocketObject, {kLength * 0.5f, 20, 0}, {kLength - 4, 40, 12});
    auto& rocket = rocketObject.AddComponent<finish::RocketFinish>();
    rocket._reward = RocketRewards.min;
    rocket._finishCameraPosition = {0, -6, 0};

    Slab(root, "Pad", {kRocketX, 0.4f, 0}, {12, 0.8f, 10}, pad, true);
    engine::SceneObject& model = root.CreateChild("Rocket");
    // The model's origin is on the pad's top at 0.8. It stands 2.5 back in z, so a body of radius
    // 2 leaves the line z = 0, where both launch points lie, free in front of it.
    model.SetLocalPosition({kRocketX, 0.8f, 2.5f});
    Shape(model, "Body", engine::PrimitiveType::Cylinder, {0, 7, 0}, {4, 6.5f, 4}, white);
    Shape(model, "Nose", engine::PrimitiveType::Sphere, {0, 13.5f, 0}, {4, 5, 4}, red);
    Shape(model, "Band", engine::PrimitiveType::Cylinder, {0, 10, 0}, {4.2f, 0.4f, 4.2f}, red);
    for (const float x : {-2.6f, 2.6f}) Slab(model, "Fin", {x, 1.6f, 0}, {1.2f, 3.2f, 0.4f}, red, false);
    Shape(model, "Window", engine::PrimitiveType::Sphere, {0, 8.5f, -1.9f}, {1.4f, 1.4f, 0.4f}, glass);
    rocket._rocket = &model;

    engine::SceneObject& foot = root.CreateChild("HeroStartPoint");
    // Five units before the rocket, at x 29, which is still over the pad that begins at 28.
    foot.SetLocalPosition({kRocketX - 5, 1.5f, 0});
    rocket._heroStartPoint = &foot;
    engine::SceneObject& nose = root.CreateChild("HeroStartPoint2");
    nose.SetLocalPosition({kRocketX, kNoseY, 0});
    rocket._heroStartPoint2 = &nose;

    // The fire is a child of the model and moves with it; the two explosions hang on the root and
    // stay where they are placed.
    rocket._startFire = &Stream(model, "StartFire", {0, 0, 0}, {1, 0.6f, 0.15f, 1}, 40, -6);
    rocket._startFire->Object().SetLocalEulerAngles({180, 0, 0});
    rocket._littleExplosion = &Stream(root, "LittleExplosion", {kRocketX, kNoseY, 0}, {1, 0.75f, 0.2f, 1}, 60, -10);
    rocket._littleExplosion->Object().SetLocalEulerAngles({180, 0, 0});
    rocket._bigExplosion = &Burst(root, "BigExplosion", {kRocketX, 1, 0}, {1, 0.5f, 0.1f, 1}, 80, 18);

    engine::SceneObject& parachute = root.CreateChild("Parachute");
    Shape(parachute, "Canopy", engine::PrimitiveType::Sphere, {0, 5, 0}, {9, 3, 9}, red);
    for (const float x : {-3.5f, 3.5f}) Slab(parachute, "Line", {x * 0.5f, 2.2f, 0}, {0.1f, 4.5f, 0.1f}, white, false);
    // Hidden at the start; the finish component holds the pointer to show it.
    parachute.SetActive(false);
    rocket._parachute = &parachute;

    static const auto lit = PlainMaterial("RocketMarkLit", {0.3f, 1, 0.45f}, false);
    for (std::size_t i = 0; i < kMarks.size(); ++i) {
        const Mark& m = kMarks[i];
        engine::SceneObject& mark = root.CreateChild("DistanceMark" + std::to_string(i));
        mark.SetLocalPosition({kRocketX, kNoseY + m.rise, 0});
        auto& trigger = mark.AddComponent<finish::RocketFinishDistaceTrigger>();
        trigger._reward = m.reward;
        trigger._rocketFinish = &rocket;
        // The reward decides the kind of mark: a positive one gets posts, two bursts and a label
        // with the number, a zero one only a plate that changes material.
        if (m.reward > 0) {
            Trigger(mark, {0, 0, 0}, {8, 1.5f, 10});
            for (const float x : {-4.0f, 4.0f}) Slab(mark, "Post", {x, 0, 0}, {0.5f, 0.5f, 6}, FinishMaterial(static_cast<int>(i)), false);
            trigger._parts1 = &Burst(mark, "Parts1", {-4, 0, 0}, {1, 0.9f, 0.3f, 1});
            trigger._parts2 = &Burst(mark, "Parts2", {4, 0, 0}, {1, 0.9f, 0.3f, 1});
            Label(mark, {-8.5f, 0, 0}, 0.5f).text = std::to_string(m.reward);
        } else {
            // A thin plate that lights up when passed; its trigger is sized back from the plate's scale.
            mark.SetLocalScale({8, 0.25f, 6});
            // The box is multiplied by the mark's scale: 1 × 8, 6 × 0.25 and 10/6 × 6 give 8 by
            // 1.5 by 10, the same as a rewarded mark's trigger. Change the scale and this size
            // together.
            Trigger(mark, {0, 0, 0}, {1, 6, 10.0f / 6});
            mark.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, plate);
            trigger._finishMat = lit;
        }
    }
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& RocketFinale() {
    static const engine::Template piece{"RocketFinish", BuildRocket};
    return piece;
}

}  // namespace game::content

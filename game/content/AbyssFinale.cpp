// The abyss finish: the road ends at a chasm too wide for any blade; the blade tipping over its edge
// falls with the hero through a grid of reward rings, worth more the farther out they hang.
#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/LevelMaterials.h"
#include "game/content/SegmentParts.h"
#include "game/finish/AbyssFinish.h"
#include "game/finish/AbyssFinishTrigger.h"
#include "game/finish/CircleController.h"
#include "game/finish/RewardLabel.h"

namespace game::content {

namespace {

constexpr float kLength = 100;
constexpr float kEdge = 16;
constexpr float kWidth = 70;
constexpr float kDepth = 70;
constexpr std::array<float, 3> kColumns = {6, 18, 30};   // ring centres beyond the edge
constexpr std::array<float, 4> kRows = {-12, -26, -40, -54};
constexpr std::array<int, 3> kColumnAwards = {10, 20, 40};

void Ring(engine::SceneObject& root, finish::AbyssFinish& abyss, engine::Vec3 at, int award, int i) {
    static const auto hoop = PlainMaterial("AbyssRing", {0.3f, 0.95f, 0.85f});
    engine::SceneObject& ringObject = root.CreateChild("Ring" + std::to_string(i));
    ringObject.SetLocalPosition(at);
    auto& trigger = Trigger(ringObject, {0, 0, 0}, {10, 2.5f, 10});
    auto& ring = ringObject.AddComponent<finish::CircleController>();
    ring._award = award;
    ring._selfTrigger = &trigger;
    ring._abyssFinish = &abyss;
    engine::SceneObject& circle = ringObject.CreateChild("Circle");
    for (const float side : {-1.0f, 1.0f}) {
        Slab(circle, "Side", {side * 4.6f, 0, 0}, {0.8f, 0.8f, 10}, hoop, false);
        Slab(circle, "End", {0, 0, side * 4.6f}, {10, 0.8f, 0.8f}, hoop, false);
    }
    Label(circle, {0, 1.8f, -5}, 0.45f).text = std::to_string(award);
    ring._circle = &circle;
    ring._particle = &Burst(ringObject, "Sparks", {0, 0, -3}, {0.4f, 1, 0.9f, 1}, 30, 10);
}

void BuildAbyss(engine::SceneObject& root) {
    AddSegment(root, kLength);
    // The map's road ends at the edge; the far side and the chasm are this piece's own.
    AddMeshEnd(root, {kEdge, 0, 0});
    static const auto rock = PlainMaterial("AbyssRock", {0.35f, 0.3f, 0.4f});
    Slab(root, "Road", {kEdge * 0.5f, -0.5f, 0}, {kEdge, 1, 30}, Level().ground, true).SetTag("Ground");
    Slab(root, "NearWall", {kEdge - 1, -kDepth * 0.5f, 0}, {2, kDepth, 30}, rock, true);
    const float far = kEdge + kWidth;
    Slab(root, "FarWall", {far + 1, -kDepth * 0.5f, 0}, {2, kDepth, 30}, rock, true);
    Slab(root, "FarSide", {(far + kLength) * 0.5f, -0.5f, 0}, {kLength - far, 1, 30}, Level().ground, true).SetTag("Ground");
    Slab(root, "Bottom", {kEdge + kWidth * 0.5f, -kDepth - 0.5f, 0}, {kWidth, 1, 30}, rock, true).SetTag("Ground");

    engine::SceneObject& abyssObject = root.CreateChild("AbyssFinish");
    Trigger(abyssObject, {kEdge + kWidth * 0.5f, -4, 0}, {kWidth, 6, 12});
    auto& abyss = abyssObject.AddComponent<finish::AbyssFinish>();
    // Falling in without entering the mouth first is a fall to the death.
    engine::SceneObject& fail = root.CreateChild("AbyssFail");
    Trigger(fail, {kEdge + kWidth * 0.5f, -kDepth + 2, 0}, {kWidth, 3, 12});
    fail.SetTag("Fail");

    int i = 0;
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            Ring(root, abyss, {kEdge + kColumns[c], kRows[r], 0}, kColumnAwards[c] + 5 * static_cast<int>(r), i++);
        }
    }

    engine::SceneObject& bottom = root.CreateChild("AbyssBottom");
    Trigger(bottom, {kEdge + kWidth * 0.5f, -kDepth + 3, 0}, {kWidth, 6, 12});
    const engine::Ref<finish::AbyssFinish> abyssRef = &abyss;
    bottom.AddComponent<finish::AbyssFinishTrigger>().Finished.AddListener([abyssRef] {
        if (auto* a = abyssRef.Get()) a->Finished();
    });
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& AbyssFinale() {
    static const engine::Template piece{"AbyssFinish", BuildAbyss};
    return piece;
}

}  // namespace game::content

// The ferris wheel finish: a turning wheel of reward boxes ahead of the finish point. The hero's blade
// of 35 stands at the point; the press tips it into the wheel. A low row of plain finish blocks under the
// wheel catches a blade that breaks no box.
#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/GameplayTuning.h"
#include "game/content/SegmentParts.h"
#include "game/finish/FerrisWheelBox.h"
#include "game/finish/FerrisWheelFinish.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SimpleFinish.h"

namespace game::content {

namespace {

constexpr float kLength = 80;
constexpr float kPointX = 10;
// The wheel spans x 24 to 48 at its radius of 12, well past the finish point at 10, so the blade
// has to fall forwards to reach it.
constexpr engine::Vec3 kCentre{36, 17, 0};
constexpr float kRadius = 12;
constexpr float kTurnSeconds = 8;
constexpr std::array<int, 8> kRewards = {FerrisRewards.min, 60, 90, 120, 150, 200, 250, FerrisRewards.max};
// The index in kRewards of the box that holds the highest reward. It must follow if the list is
// reordered or grows.
constexpr std::size_t kMaxBox = 7;
constexpr std::array<int, 3> kCatchRewards = {5, 10, 15};

// Built on the first call and shared after that. The clip finds its objects by path below the
// animator's object, so "Rim" and "Hanger" plus number must match the names given in
// BuildFerrisWheel.
std::shared_ptr<const engine::AnimatorController> Turning() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Turn", true);
        const float t = kTurnSeconds;
        // The keys are a third of a turn apart because 0 and -360 are the same pose, and a blend
        // by the shortest way between those two would not move. Ending on that same pose lets the
        // turn repeat without a jump.
        clip->Rotation("Rim", {{0, {0, 0, 0}}, {t / 3, {0, 0, -120}}, {t * 2 / 3, {0, 0, -240}}, {t, {0, 0, -360}}});
        // The hangers turn back, so the boxes stay upright.
        for (std::size_t i = 0; i < kRewards.size(); ++i) {
            const float a = 360.0f * static_cast<float>(i) / static_cast<float>(kRewards.size());
            clip->Rotation("Rim/Hanger" + std::to_string(i),
                           {{0, {0, 0, -a}}, {t / 3, {0, 0, 120 - a}}, {t * 2 / 3, {0, 0, 240 - a}}, {t, {0, 0, 360 - a}}});
        }
        return Playing(clip);
    }();
    return controller;
}

// Makes a piece of the wheel ready to fall later. The body is returned so that a caller can keep
// it or change its mass, as the box halves do.
engine::RigidBody& Part(engine::SceneObject& part) {
    part.SetLayer(tuning::GarbageLayer);  // never in the way of the blade or the hero
    part.AddComponent<engine::BoxCollider>();
    auto& body = part.AddComponent<engine::RigidBody>();
    body.SetMass(50);
    // Kinematic, so gravity leaves the piece alone and it goes with the wheel until the flag is
    // cleared.
    body.SetKinematic(true);
    return body;
}

// The order matters: the finish and the animator are made first because each box points to both,
// and the top box is linked only when all boxes exist.
void BuildFerrisWheel(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto frame = PlainMaterial("FerrisFrame", {0.85f, 0.3f, 0.35f});
    static const auto boxLook = PlainMaterial("FerrisBox", {0.35f, 0.6f, 0.95f});
    static const auto gold = PlainMaterial("FerrisGold", {1, 0.82f, 0.2f});

    engine::SceneObject& finishObject = root.CreateChild("FerrisWheelFinish");
    // Covers x 2 to 18 and y 0 to 40 round the point.
    Trigger(finishObject, {kPointX, 20, 0}, {16, 40, 12});
    auto& ferris = finishObject.AddComponent<finish::FerrisWheelFinish>();
    engine::SceneObject& point = root.CreateChild("FinishPoint");
    point.SetLocalPosition({kPointX, 0.1f, 0});
    ferris._finishPoint = &point;

    engine::SceneObject& wheel = root.CreateChild("FerrisWheel");
    wheel.SetLocalPosition(kCentre);
    auto& turning = wheel.AddComponent<engine::Animator>(Turning());
    std::vector<engine::Ref<engine::RigidBody>> parts;
    engine::SceneObject& rim = wheel.CreateChild("Rim");
    engine::SceneObject& ring = Shape(rim, "Ring", engine::PrimitiveType::Cylinder, {0, 0, 3}, {kRadius * 2, 0.4f, kRadius * 2}, frame);
    ring.SetLocalEulerAngles({90, 0, 0});
    parts.emplace_back(&Part(ring));
    for (const float side : {-1.0f, 1.0f}) {
        // Legs hang from the wheel object, not the rim, so they stand still while the rim turns.
        // At 18 long and leaning in by 15 degrees they reach from the road to about the hub.
        // Boxes, ring and legs lie at z 0, 3 and 4, clear of each other.
        engine::SceneObject& leg = Slab(wheel, "Leg", {side * 5, -kCentre.y * 0.5f, 4}, {1.2f, kCentre.y + 1, 1.2f}, frame, false);
        leg.SetLocalEulerAngles({0, 0, side * 15});
        parts.emplace_back(&Part(leg));
    }

    std::vector<finish::FerrisWheelBox*> boxes;
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(kRewards.size());
        const float rad = a * 3.14159265f / 180.0f;
        engine::SceneObject& hanger = rim.CreateChild("Hanger" + std::to_string(i));
        // Eight boxes stand 45 degrees apart: box 0 starts at the far side, at x +12 from the hub,
        // and box 2 at the top.
        hanger.SetLocalPosition({std::cos(rad) * kRadius, std::sin(rad) * kRadius, 0});
        engine::SceneObject& boxObject = hanger.CreateChild("Box" + std::to_string(i));
        boxObject.SetLocalPosition({0, -2.5f, 0});
        Trigger(boxObject, {0, 0, 0}, {6, 6, 10});
        auto& box = boxObject.AddComponent<finish::FerrisWheelBox>();
        box._boxReward = kRewards[i];
        box._maxBox = i == kMaxBox;
        box._diamondPrefab = FlyingDiamond(true);
        box._diamondSpawnPoint = &boxObject;
        box._mainAnimator = &turning;
        box._ferrisWheelFinish = &ferris;
        const auto& look = box._maxBox ? gold : boxLook;
        // Two halves, each 2.4 wide and centred 1.2 from the middle, meet at the centre and look
        // like one box. Each has its own light body, so they can part.
        for (const float side : {-1.0f, 1.0f}) {
            engine::SceneObject& half = Slab(boxObject, "Half", {side * 1.2f, 0, 0}, {2.4f, 4.6f, 4}, look, false);
            Part(half).SetMass(5);
            box._boxParts.emplace_back(&half);
        }
        Label(boxObject, {0, 0, -2.3f}, 0.35f).text = std::to_string(kRewards[i]);
        box._particle = &Burst(boxObject, "Burst", {0, 0, -2}, {1, 0.9f, 0.4f, 1}, 40, 12);
        box._particle2 = &Burst(boxObject, "Confetti", {0, 0, -2}, {0.4f, 0.8f, 1, 1}, 30, 8);
        boxes.push_back(&box);
    }
    // A second pass, since the top box needs pointers to the others. It alone gets the seven other
    // boxes and the frame's bodies, the ring and both legs.
    for (auto* box : boxes) {
        if (!box->_maxBox) continue;
        for (auto* other : boxes) {
            if (other != box) box->_allBoxes.emplace_back(other);
        }
        box->_whellParts = parts;
    }

    // Under the wheel: catches a blade that breaks no box, and goes once a box sets the reward.
    engine::SceneObject& catcher = root.CreateChild("AdditionalFinish");
    // The row starts at 18, where the finish trigger ends, and fills the rest of the segment.
    // Three blocks share 62, about 20.7 each, with centres near 28.3, 49 and 69.7.
    const float left = kPointX + 8;
    const float width = (kLength - left) / static_cast<float>(kCatchRewards.size());
    for (std::size_t i = 0; i < kCatchRewards.size(); ++i) {
        engine::SceneObject& block = catcher.CreateChild("SimpleFinish" + std::to_string(i));
        block.SetLocalPosition({left + width * (static_cast<float>(i) + 0.5f), 0, 0});
        Trigger(block, {0, 1.5f, 0}, {width, 3, 12});
        auto& finish = block.AddComponent<finish::SimpleFinish>();
        finish._reward = kCatchRewards[i];
        finish._allowStickCollision = true;
        engine::SceneObject& look = Slab(block, "Block", {0, 0.15f, 0}, {width - 0.2f, 0.3f, 10}, FinishMaterial(static_cast<int>(i)), false);
        finish._finishBlock = {&look};
        finish._textMesh = &Label(block, {0, 2.2f, -5.5f});
    }
    // One parent holds the whole row, so the finish needs a single pointer to deal with all the
    // blocks.
    ferris._additionalFinish = &catcher;
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& FerrisWheelFinale() {
    static const engine::Template piece{"FerrisWheelFinish", BuildFerrisWheel};
    return piece;
}

}  // namespace game::content

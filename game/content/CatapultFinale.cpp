// The throwing finish: a catapult whose arm takes the blade in, swings up to its throwing position and
// throws the blade towards a long row of finish blocks; a trigger on the throwing path starts the
// fallback that forces the nearest block should the blade come to rest on none.
#include <array>

#include "engine/physics/BoxCollider.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/LevelMaterials.h"
#include "game/content/SegmentParts.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SimpleFinish.h"
#include "game/finish/ThrowingFinish.h"
#include "game/finish/ThrowingFinishTriggerBox.h"
#include "game/finish/ThrowingForceFinish.h"

namespace game::content {

namespace {

constexpr float kLength = 150;
constexpr float kCatapultX = 12;
constexpr float kRowStart = 24;
constexpr float kBlockWidth = 10;
constexpr std::array<int, 11> kRewards = {CatapultRewards.min, 30, 40, 60, 80, 100, 130, 160, 200, 250, CatapultRewards.max};

std::shared_ptr<const engine::AnimatorController> ArmSwing() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // The arm tips back as it takes the blade, then stands up to throw.
        auto clip = std::make_shared<engine::AnimationClip>("ArmSwing");
        clip->Rotation("Arm/Swing", {{0, {0, 0, 0}}, {0.3f, {0, 0, -25}}, {0.8f, {0, 0, 10}}});
        return Playing(clip);
    }();
    return controller;
}

void BuildCatapult(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto wood = PlainMaterial("CatapultWood", {0.62f, 0.4f, 0.22f});
    static const auto iron = PlainMaterial("CatapultIron", {0.35f, 0.35f, 0.4f});

    engine::SceneObject& catapultObject = root.CreateChild("ThrowingFinish");
    Trigger(catapultObject, {kCatapultX, 20, 0}, {24, 40, 12});
    auto& catapult = catapultObject.AddComponent<finish::ThrowingFinish>();
    catapult._throwTorque = -2.5e8f;
    catapult._throwUp = 1.25e7f;
    catapult._throwRight = 2e7f;

    engine::SceneObject& entrance = Slab(root, "Entrance", {1.5f, 0.3f, 0}, {3, 0.6f, 10}, iron, true);
    entrance.SetTag("Ground");
    catapult._finishStartBlock = &entrance;

    // The frame stands; the arm is a chain the blade is held at the end of.
    Slab(root, "FrameLeft", {kCatapultX - 4, 3, 4}, {1, 6, 1}, wood, false);
    Slab(root, "FrameRight", {kCatapultX + 4, 3, 4}, {1, 6, 1}, wood, false);
    Slab(root, "Axle", {kCatapultX, 6, 4}, {10, 0.8f, 0.8f}, iron, false);
    engine::SceneObject& rotator = root.CreateChild("Rotator");
    rotator.SetLocalPosition({kCatapultX, 6, 0});
    engine::SceneObject& arm = rotator.CreateChild("Arm");
    engine::SceneObject& swing = arm.CreateChild("Swing");
    engine::SceneObject& cup = swing.CreateChild("Cup");
    cup.CreateChild("Holder");
    Slab(swing, "Beam", {0, 0, 1.5f}, {14, 0.8f, 0.8f}, wood, false);
    Slab(cup, "Bucket", {0, -0.6f, 1.5f}, {3, 1, 2}, iron, false);
    auto& armAnimator = rotator.AddComponent<engine::Animator>(ArmSwing());
    armAnimator.SetEnabled(false);
    catapult._rotator = &rotator;
    engine::SceneObject& throwPoint = root.CreateChild("StartPoint");
    throwPoint.SetLocalPosition({kCatapultX + 4, 12, 0});
    catapult._startPoint = &throwPoint;

    engine::SceneObject& fallback = root.CreateChild("ThrowingForceFinish");
    auto& force = fallback.AddComponent<finish::ThrowingForceFinish>();
    const engine::Ref<finish::ThrowingForceFinish> forceRef = &force;
    engine::SceneObject& pathObject = root.CreateChild("ThrowPath");
    // Along the row at ground level, under the arm: only a thrown blade comes down into it.
    Trigger(pathObject, {(kRowStart + 2 + kLength) * 0.5f, 1.5f, 0}, {kLength - kRowStart - 2, 3, 12});
    pathObject.AddComponent<finish::ThrowingFinishTriggerBox>()._triggerEvent.AddListener([forceRef] {
        if (auto* f = forceRef.Get()) f->StartTimer();
    });

    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const bool last = i + 1 == kRewards.size();
        const float left = kRowStart + kBlockWidth * static_cast<float>(i);
        const float width = last ? kLength - left : kBlockWidth;
        engine::SceneObject& block = root.CreateChild("SimpleFinish" + std::to_string(i));
        block.SetLocalPosition({left + width * 0.5f, 0, 0});
        Trigger(block, {0, 2, 0}, {width, 4, 12});
        auto& finish = block.AddComponent<finish::SimpleFinish>();
        finish._reward = kRewards[i];
        finish._allowStickCollision = true;
        engine::SceneObject& look = Slab(block, "Block", {0, 0.15f, 0}, {width - 0.2f, 0.3f, 10}, FinishMaterial(static_cast<int>(i)), false);
        finish._finishBlock = {&look};
        finish._textMesh = &Label(block, {0, 2.2f, -5.5f});
        finish._finishEvent.AddListener([forceRef] {
            if (auto* f = forceRef.Get()) f->SetFinished(true);
        });
        force._simpleFinishes.emplace_back(&finish);
    }
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& CatapultFinale() {
    static const engine::Template piece{"ThrowingFinish", BuildCatapult};
    return piece;
}

}  // namespace game::content

// The drum finish: a great drum turning over the road with reward blocks round its rim. The blade that
// comes to rest on the drum pays the block it lies in, and hero and blade then turn with the drum; plain
// blocks beyond the drum catch a hero that goes past it.
#include <array>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/DrumFinishTrigger.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SimpleFinish.h"

namespace game::content {

namespace {

constexpr float kLength = 76;
constexpr engine::Vec3 kCentre{36, 12, 0};
constexpr float kRadius = 9;
constexpr float kTurnSeconds = 10;
constexpr std::array<int, 8> kRewards = {DrumRewards.min, 150, 40, DrumRewards.max, 60, 200, 80, 120};
constexpr float kAfterDrum = kCentre.x + kRadius + 4;
constexpr int kCatchReward = 10;

std::shared_ptr<const engine::AnimatorController> Turning() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Turn", true);
        const float t = kTurnSeconds;
        clip->Rotation("", {{0, {0, 0, 0}}, {t / 3, {0, 0, -120}}, {t * 2 / 3, {0, 0, -240}}, {t, {0, 0, -360}}});
        return Playing(clip);
    }();
    return controller;
}

finish::SimpleFinish& Block(engine::SceneObject& parent, const std::string& name, engine::Vec3 at, engine::Vec3 size, int reward,
                            int colour) {
    engine::SceneObject& block = parent.CreateChild(name);
    block.SetLocalPosition(at);
    Trigger(block, {0, 0, 0}, size);
    auto& finish = block.AddComponent<finish::SimpleFinish>();
    finish._reward = reward;
    finish._allowStickCollision = true;
    engine::SceneObject& look = Slab(block, "Block", {0, 0, 0}, {size.x - 0.3f, 0.6f, 10}, FinishMaterial(colour), false);
    finish._finishBlock = {&look};
    finish._textMesh = &Label(block, {0, 0, -5.4f}, 0.4f);
    return finish;
}

void BuildDrum(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto skin = PlainMaterial("DrumSkin", {0.95f, 0.9f, 0.8f});
    static const auto band = PlainMaterial("DrumBand", {0.75f, 0.2f, 0.25f});

    engine::SceneObject& drum = root.CreateChild("Drum");
    drum.SetLocalPosition(kCentre);
    drum.AddComponent<engine::Animator>(Turning());
    engine::SceneObject& body = drum.CreateChild("Body");
    body.SetLocalEulerAngles({90, 0, 0});
    body.SetTag("Ground");  // the blade drives into it
    body.AddComponent<engine::CapsuleCollider>(kRadius, 40.0f);
    Shape(body, "Skin", engine::PrimitiveType::Cylinder, {0, 0, 0}, {kRadius * 2, 6, kRadius * 2}, skin);
    for (const float z : {-6.2f, 6.2f}) Shape(body, "Band", engine::PrimitiveType::Cylinder, {0, z, 0}, {kRadius * 2 + 0.4f, 0.6f, kRadius * 2 + 0.4f}, band);

    engine::SceneObject& triggerObject = root.CreateChild("DrumFinishTrigger");
    Trigger(triggerObject, kCentre, {kRadius * 2 + 6, kRadius * 2 + 6, 12});
    auto& hooks = triggerObject.AddComponent<finish::DrumFinishTrigger>();
    hooks._drumObj = &drum;
    const engine::Ref<finish::DrumFinishTrigger> hooksRef = &hooks;

    // Round the rim, a little overlapping, so the blade always lies in one.
    const float arc = 2 * 3.14159265f * (kRadius + 0.5f) / static_cast<float>(kRewards.size());
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(kRewards.size());
        engine::SceneObject& sector = drum.CreateChild("Sector" + std::to_string(i));
        sector.SetLocalEulerAngles({0, 0, a});
        auto& finish = Block(sector, "SimpleFinish" + std::to_string(i), {0, kRadius + 0.5f, 0}, {arc + 0.8f, 3, 12}, kRewards[i],
                             static_cast<int>(i));
        // A moment after the landing, the hero and its blade go round with the drum.
        finish._finishEvent.AddListener([hooksRef] {
            if (auto* h = hooksRef.Get()) {
                h->DisactiveHero();
                h->SetDrumAsStickParent();
            }
        });
    }
    Block(root, "SimpleFinishBeyond", {(kAfterDrum + kLength) * 0.5f, 1.5f, 0}, {kLength - kAfterDrum, 3, 12}, kCatchReward, 1);
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& DrumFinale() {
    static const engine::Template piece{"DrumFinish", BuildDrum};
    return piece;
}

}  // namespace game::content

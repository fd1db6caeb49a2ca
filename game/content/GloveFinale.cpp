// The boxing-glove finish: a row of gloves on springs behind the road, each punching across its own
// stretch of it; the first punch that lands knocks the hero away and pays that glove's reward, more the
// farther along the row.
#include <array>

#include "engine/physics/SphereCollider.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/BoxingGlove.h"
#include "game/finish/RewardLabel.h"

namespace game::content {

namespace {

constexpr float kFirstGlove = 12;
constexpr float kStep = 9;
constexpr float kReach = 4.6f;  // a glove's radius: next to each other they cover the road
constexpr float kBack = 8;      // how far behind the road the gloves wait
constexpr std::array<int, 6> kRewards = {GloveRewards.min, 60, 90, 130, 180, GloveRewards.max};
constexpr float kLength = kFirstGlove + kStep * (kRewards.size() - 1) + kReach + 1;

std::shared_ptr<const engine::AnimatorController> Punch() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto hit = std::make_shared<engine::AnimationClip>("Hit");
        hit->Position("Glove", {{0, {0, 0, 0}}, {0.12f, {0, 0, -kBack}}, {0.35f, {0, 0, -kBack}}, {0.7f, {0, 0, 0}}});
        auto fake = std::make_shared<engine::AnimationClip>("FakeHit");
        fake->Position("Glove", {{0, {0, 0, 0}}, {0.15f, {0, 0, -kBack * 0.35f}}, {0.4f, {0, 0, 0}}});
        return OnTriggers({{"Hit", hit}, {"FakeHit", fake}});
    }();
    return controller;
}

void BuildGloves(engine::SceneObject& root) {
    AddSegment(root, kLength);
    static const auto red = PlainMaterial("GloveRed", {0.9f, 0.15f, 0.15f});
    static const auto cuff = PlainMaterial("GloveCuff", {0.95f, 0.95f, 0.95f});
    static const auto post = PlainMaterial("GlovePost", {0.4f, 0.4f, 0.45f});
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const float x = kFirstGlove + kStep * static_cast<float>(i);
        engine::SceneObject& arm = root.CreateChild("GloveArm" + std::to_string(i));
        arm.SetLocalPosition({x, 2.2f, kBack});
        Slab(arm, "Post", {0, 0, 2.5f}, {1.4f, 4.4f, 1.4f}, post, false);
        engine::SceneObject& gloveObject = arm.CreateChild("Glove");
        gloveObject.AddComponent<engine::SphereCollider>(kReach).SetTrigger(true);
        auto& glove = gloveObject.AddComponent<finish::BoxingGlove>();
        glove._reward = kRewards[i];
        glove._gloveAnimator = &arm.AddComponent<engine::Animator>(Punch());
        Shape(gloveObject, "Fist", engine::PrimitiveType::Sphere, {0, 0, 0}, {3.6f, 3, 3.2f}, red);
        Shape(gloveObject, "Thumb", engine::PrimitiveType::Sphere, {1.5f, 0.8f, -0.4f}, {1.2f, 1.6f, 1.2f}, red);
        Slab(gloveObject, "Cuff", {0, 0, 2}, {2.6f, 2.4f, 1.2f}, cuff, false);
        Slab(gloveObject, "Spring", {0, 0, 3.5f}, {0.5f, 0.5f, 2.5f}, post, false);
        Label(arm, {0, 5.5f, -kBack}, 0.5f).text = std::to_string(kRewards[i]);
    }
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& GloveFinale() {
    static const engine::Template piece{"BoxingGloveFinish", BuildGloves};
    return piece;
}

}  // namespace game::content

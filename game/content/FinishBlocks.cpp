#include "game/content/FinishBlocks.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/LevelMaterials.h"
#include "game/content/SegmentParts.h"
#include "game/content/ShopSegments.h"
#include "game/finish/FinishDiamonds.h"
#include "game/finish/FinishFallback.h"
#include "game/finish/FinishStart.h"
#include "game/finish/MovingPlatform.h"
#include "game/finish/MovingPlatformDeadZone.h"
#include "game/finish/MovingPlatformParts.h"
#include "game/finish/MovingPlatformsFinishTrigger.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SimpleFinish.h"

namespace game::content {

namespace {

constexpr float kBlockWidth = 8;
constexpr float kFirstBlockX = 8;  // the weakest throw still comes down on the first block
struct RowBlock {
    int reward;
    bool multiplication = false;
};
// Rewards rise along the row, so a better aim, which throws farther, pays more.
constexpr std::array<RowBlock, 10> kRowRewards = {{{10}, {20}, {30}, {40}, {50}, {60}, {80}, {100}, {150}, {200}}};
// The far blocks multiply the diamonds collected in the level.
constexpr std::array<RowBlock, 10> kMultiplierRowRewards = {
    {{10}, {20}, {30}, {40}, {2, true}, {2, true}, {3, true}, {3, true}, {4, true}, {5, true}}};
constexpr std::array<int, 11> kPartRewards = {200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000};

void BuildFinishRow(engine::SceneObject& root, const std::array<RowBlock, 10>& rewards) {
    AddSegment(root, FinishLength);
    FinishZone(root, FinishLength);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const bool last = i + 1 == rewards.size();
        const float left = kFirstBlockX + kBlockWidth * static_cast<float>(i);
        const float width = last ? FinishLength - left : kBlockWidth;
        engine::SceneObject& block = root.CreateChild("SimpleFinish" + std::to_string(i));
        block.SetLocalPosition({left + width * 0.5f, 0, 0});
        Trigger(block, {0, 1.5f, 0}, {width, 3, 12});
        auto& finish = block.AddComponent<finish::SimpleFinish>();
        finish._reward = rewards[i].reward;
        finish._multiplication = rewards[i].multiplication;
        finish._allowStickCollision = true;
        engine::SceneObject& look = Slab(block, "Block", {0, 0.15f, 0}, {width - 0.2f, 0.3f, 10}, FinishMaterial(static_cast<int>(i)), false);
        finish._finishBlock = {&look};
        finish._textMesh = &Label(block, {0, 2.2f, -5.5f});
    }
    EndWall(root, FinishLength);
}

void BuildSimpleFinishRow(engine::SceneObject& root) { BuildFinishRow(root, kRowRewards); }
void BuildMultiplierFinishRow(engine::SceneObject& root) { BuildFinishRow(root, kMultiplierRowRewards); }

std::shared_ptr<const engine::AnimatorController> PartSwing() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("PartSwing");
        clip->SetLooping(true);
        clip->Position("", {{0, {-1.5f, 0, 0}}, {0.8f, {1.5f, 0, 0}}, {1.6f, {-1.5f, 0, 0}}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Swing", clip);
        c->SetDefaultState("Swing");
        return c;
    }();
    return controller;
}

void BuildMovingPlatform(engine::SceneObject& root) {
    constexpr float kBasinLeft = 10;
    constexpr float kBasinRight = FinishLength - 4;
    constexpr float kDeadZoneHeight = 6;
    constexpr float kBasinBottom = -14;
    constexpr float kPartSpacing = 8;
    constexpr float kPartWidth = 6;
    auto& segment = AddSegment(root, FinishLength);
    (void)segment;
    // The road ends where the basin starts; the basin is the platform.
    AddMeshEnd(root, {kBasinLeft, 0, 0});
    FinishZone(root, FinishLength);
    Slab(root, "FinishRoad", {kBasinLeft * 0.5f, -0.5f, 0}, {kBasinLeft, 1, 30}, Level().ground, true).SetTag("Ground");

    engine::SceneObject& platformObject = root.CreateChild("MovingPlatform");
    Slab(platformObject, "BasinFloor", {(kBasinLeft + kBasinRight) * 0.5f, -13, 0}, {kBasinRight - kBasinLeft, 2, 30},
         Level().groundSide, true).SetTag("Ground");
    Trigger(platformObject, {(kBasinLeft + kBasinRight) * 0.5f, -9, 0}, {kBasinRight - kBasinLeft, 6, 14});
    auto& platform = platformObject.AddComponent<finish::MovingPlatform>();
    engine::SceneObject& water = platformObject.CreateChild("Water");
    platform._waterParticle = &water.AddComponent<engine::ParticleSystem>();
    engine::SceneObject& chest = Slab(platformObject, "Chest", {kBasinRight - 4, -10, 6}, {4, 3, 3}, FinishMaterial(1), false);
    auto& chestAnimator = chest.AddComponent<engine::Animator>();
    chestAnimator.SetEnabled(false);
    platform._chestAnimator = &chestAnimator;
    auto& diamonds = chest.AddComponent<finish::FinishDiamonds>();
    diamonds._initPoint = &chest;
    diamonds._openParticle = platform._waterParticle;
    diamonds._diamondPref = FlyingDiamond(false);
    platform._diamonds = &diamonds;
    platform._currentRewardText = &Label(platformObject, {(kBasinLeft + kBasinRight) * 0.5f, 8, 0}, 1.0f);

    // Just above the parts: the thrown hero coming down onto them stops them, so it lands on a still part,
    // and the blade no longer drives in, so it falls with the part instead of hanging where it struck.
    engine::SceneObject& deadZone = root.CreateChild("DeadZone");
    Trigger(deadZone, {(kBasinLeft + kBasinRight) * 0.5f, kDeadZoneHeight * 0.5f, 0}, {kBasinRight - kBasinLeft, kDeadZoneHeight, 12});
    auto& dead = deadZone.AddComponent<finish::MovingPlatformDeadZone>();
    engine::SceneObject& cameraTrigger = root.CreateChild("CameraTrigger");
    Trigger(cameraTrigger, {1, 20, 0}, {2, 40, 12});
    cameraTrigger.AddComponent<finish::MovingPlatformsFinishTrigger>();

    for (std::size_t i = 0; i < kPartRewards.size(); ++i) {
        engine::SceneObject& holder = root.CreateChild("PartHolder" + std::to_string(i));
        const float holderX = kBasinLeft + 5 + kPartSpacing * static_cast<float>(i);
        holder.SetLocalPosition({holderX, 0, 0});
        engine::SceneObject& part = holder.CreateChild("Part");
        // Each part's trigger spans its share of the row, gaps included, so the hero coming down between
        // two parts has landed on one of them.
        if (i + 1 < kPartRewards.size()) {
            Trigger(part, {0, 1.5f, 0}, {kPartSpacing, 3, 12});
        } else {
            // A throw past the last part comes down against the end wall: it landed on the last part.
            const float right = FinishLength - holderX;
            Trigger(part, {(right - kPartSpacing * 0.5f) * 0.5f, 20, 0}, {right + kPartSpacing * 0.5f, 40, 12});
        }
        auto& animator = part.AddComponent<engine::Animator>(PartSwing());
        dead._partsAnimators.emplace_back(&animator);
        auto& rewarded = part.AddComponent<finish::MovingPlatformParts>();
        engine::SceneObject& block =
            Slab(part, "Block", {0, -0.5f, 0}, {kPartWidth, 1, 10}, FinishMaterial(static_cast<int>(i)), true);
        block.SetTag("Ground");
        rewarded._blockObj = &block;
        rewarded._finishScale = {kPartWidth, 1, 14};
        rewarded._reward = kPartRewards[i];
        rewarded._allowStickCollision = true;
        rewarded._movingPlatformFiniah = &platform;
    }
    EndWall(root, FinishLength, kBasinBottom);
}

}  // namespace

const engine::Template& SimpleFinishRow() {
    static const engine::Template row{"SimpleFinish", BuildSimpleFinishRow};
    return row;
}

const engine::Template& MultiplierFinishRow() {
    static const engine::Template row{"MultiplierFinish", BuildMultiplierFinishRow};
    return row;
}

const engine::Template& MovingPlatformFinish() {
    static const engine::Template platform{"MovingPlatform", BuildMovingPlatform};
    return platform;
}

FinishSet GameFinishes() {
    FinishSet set;
    const engine::Template& row = SimpleFinishRow();
    const engine::Template& platform = MovingPlatformFinish();
    set.firstLevels = row;
    // Crystal-rush levels are about the diamonds: their row multiplies them.
    set.crystal = MultiplierFinishRow();
    const engine::Template& rocket = RocketFinale();
    const engine::Template& catapult = CatapultFinale();
    const engine::Template& wheel = WheelFinale();
    const engine::Template& hammer = HammerFinale();
    const engine::Template& ferris = FerrisWheelFinale();
    const engine::Template& abyss = AbyssFinale();
    const engine::Template& govers = GoversFinale();
    const engine::Template& glove = GloveFinale();
    const engine::Template& drum = DrumFinale();
    const engine::Template& scaling = ScalingFinale();
    const engine::Template& growing = GrowingFinale();
    // Thirteen, so that with a crystal level every seventh one each finish still comes round.
    set.base = {rocket, catapult, wheel, row, hammer, platform, glove, scaling, abyss, growing, govers, drum, ferris};
    set.advanced = {ferris, drum, abyss, govers};
    // From level 50 the plain finishes take turns again: every finale has come round by then, and the
    // long late compositions leave the bot little time to spare at the end.
    set.combined = {platform, row};
    set.shop1 = ProductsShopSegment();
    set.shop2 = CasesShopSegment();
    return set;
}

}  // namespace game::content

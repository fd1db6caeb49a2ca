// The sledgehammer finish: a high striker. The hero stands at a hammer before a tall column of pre-cut
// blocks with reward boxes beside it; the aim panel's tap swings the hammer and sends the puck up the
// column, throwing the blocks below it off to both sides.
#include <array>

#include "engine/render/ParticleSystem.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/animation/AnimatorController.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/SledgehammerFinish.h"
#include "game/finish/SledgehammerFinishBox.h"
#include "game/finish/SledgehammerStrike.h"

namespace game::content {

namespace {

constexpr float kLength = 60;
constexpr float kColumnX = 36;
constexpr float kBlock = 3;
// 17 layers of 3 units make 51, and the column starts at height 1, so it ends at 52, above the top
// box at 46.
constexpr int kLayers = 17;
constexpr float kFirstBoxY = 4;
constexpr float kBoxStep = 6;
// The top box opens for a full-power strike: the handle then stops this far above it.
constexpr float BoxBelowMargin = finish::SledgehammerFinish::BoxBelow + 5;
// One box is built per entry, and the list's size also sets the high point, so adding a reward
// raises both.
constexpr std::array<int, 8> kRewards = {HammerRewards.min, 40, 60, 90, 130, 180, 250, HammerRewards.max};

std::shared_ptr<const engine::AnimatorController> HammerSwing() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Hit");
        // The swing starts and ends at 60 degrees, the arm's resting angle in BuildHammer, so
        // going into and out of the clip shows no jump. It drops to -5 in 0.3 seconds, rebounds to
        // 5 and is lifted again.
        clip->Rotation("Arm", {{0, {0, 0, 60}}, {0.3f, {0, 0, -5}}, {0.6f, {0, 0, 5}}, {1.2f, {0, 0, 60}}});
        return OnTriggers({{"Hit", clip}});
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> LidOpen() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Open");
        clip->Rotation("Lid", {{0, {0, 0, 0}}, {0.3f, {-100, 0, 0}}});
        // This controller has no idle state and plays from the start, so an animator using it has
        // to stay disabled until its box is to open.
        return Playing(clip);
    }();
    return controller;
}

void BuildHammer(engine::SceneObject& root) {
    AddSegment(root, kLength);
    // The materials are static, so they are made on the first build and shared by any further copy
    // of the piece.
    static const auto frame = PlainMaterial("HammerFrame", {0.45f, 0.3f, 0.2f});
    static const auto iron = PlainMaterial("HammerIron", {0.3f, 0.3f, 0.35f});
    static const auto puck = PlainMaterial("HammerPuck", {0.95f, 0.2f, 0.2f});
    static const auto box = PlainMaterial("HammerBox", {0.55f, 0.35f, 0.8f});
    static const std::array<engine::MaterialPtr, 2> cubes = {PlainMaterial("HammerCubeA", {0.3f, 0.8f, 0.9f}),
                                                             PlainMaterial("HammerCubeB", {0.25f, 0.6f, 0.95f})};

    engine::SceneObject& hammerObject = root.CreateChild("Sledgehammer");
    auto& hammer = hammerObject.AddComponent<finish::SledgehammerFinish>();
    engine::SceneObject& low = root.CreateChild("LowestPoint");
    low.SetLocalPosition({kColumnX, 0, 0});
    engine::SceneObject& high = root.CreateChild("HighPoint");
    // The top box stands at 4 + 6 * 7 = 46, and the margin is added on top of that.
    high.SetLocalPosition({kColumnX, kFirstBoxY + kBoxStep * static_cast<float>(kRewards.size() - 1) + BoxBelowMargin, 0});
    hammer._lowestPoint = &low;
    hammer._highPoint = &high;
    engine::SceneObject& handle = Slab(root, "Handle", {kColumnX, 0.5f, 0}, {4.2f, 1, 4.2f}, puck, false);
    hammer._handle = &handle;

    // The column: each layer is two halves, which fly off to either side.
    engine::SceneObject& column = root.CreateChild("Column");
    column.SetLocalPosition({kColumnX, 0, 0});
    for (int layer = 0; layer < kLayers; ++layer) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each half is centred 0.75 to its side and is 1.45 wide, which leaves a seam of 0.05
            // between the two. The extra 1 in height lifts the lowest layer onto the top of the
            // handle.
            engine::SceneObject& half = Slab(column, "Block", {side * kBlock * 0.25f, kBlock * (static_cast<float>(layer) + 0.5f) + 1, 0},
                                             {kBlock * 0.5f - 0.05f, kBlock - 0.05f, kBlock}, cubes[static_cast<std::size_t>(layer % 2)], true);
            half.SetLayer(8);
            // Blocks go in from the bottom up, two to a layer, so layer n holds entries 2n and 2n
            // + 1.
            hammer._cutedBlocks.emplace_back(&half);
        }
    }
    // The rail is set back to z = 2, behind the blocks, which reach only to about 1.5.
    Slab(column, "Rail", {0, kBlock * kLayers * 0.5f, 2}, {0.6f, kBlock * kLayers + 2, 0.6f}, iron, false);

    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        engine::SceneObject& boxObject = root.CreateChild("Box" + std::to_string(i));
        // Boxes rise in steps of 6 beside the column, in the order of the rewards, so a higher box
        // pays more. At x = 42 and 4 wide, a body starts at 40, clear of the handle's edge at
        // 38.1.
        boxObject.SetLocalPosition({kColumnX + 6, kFirstBoxY + kBoxStep * static_cast<float>(i), 0});
        auto& reward = boxObject.AddComponent<finish::SledgehammerFinishBox>();
        reward._reward = kRewards[i];
        // Asked for without a body, as this finish adds one itself.
        reward._diamondPref = FlyingDiamond(false);
        reward._diamondObjectCount = 8;
        Slab(boxObject, "Body", {0, 0, 0}, {4, 3, 3}, box, false);
        engine::SceneObject& lid = boxObject.CreateChild("Lid");
        // The lid object is the hinge, at the box's upper back edge. Its slab is shifted forward
        // by 1.5, so turning the lid swings the slab about that edge and not about its own middle.
        lid.SetLocalPosition({0, 1.6f, 1.5f});
        Slab(lid, "Top", {0, 0, -1.5f}, {4.2f, 0.4f, 3.2f}, FinishMaterial(static_cast<int>(i)), false);
        reward._textMesh = {&Label(boxObject, {0, 0, -1.8f}, 0.35f)};
        reward._openParticle = {&Burst(boxObject, "Sparks", {0, 1, -1}, {0.9f, 0.6f, 1, 1})};
        auto& animator = boxObject.AddComponent<engine::Animator>(LidOpen());
        // If it were enabled here, the lid would begin to move as soon as the piece was built.
        animator.SetEnabled(false);
        hammer._boxes.emplace_back(&reward);
    }

    // The hammer the hero swings, and the pad it strikes.
    engine::SceneObject& strikeObject = root.CreateChild("SledgehammerStrike");
    // Covers the road from 2 to 34, so the hero is caught before reaching the column at 36.
    Trigger(strikeObject, {kColumnX * 0.5f, 20, 0}, {kColumnX - 4, 40, 12});
    auto& strike = strikeObject.AddComponent<finish::SledgehammerStrike>();
    strike._sledgehammer = &hammer;
    engine::SceneObject& stand = root.CreateChild("StandPoint");
    stand.SetLocalPosition({kColumnX - 9, 0.1f, 0});
    strike._standPoint = &stand;
    engine::SceneObject& tool = root.CreateChild("Hammer");
    // From x = 29 the head, 6.2 out along the arm, comes down near x = 35, the middle of the pad.
    // Moving the tool means moving the pad too.
    tool.SetLocalPosition({kColumnX - 7, 1, -1});
    engine::SceneObject& arm = tool.CreateChild("Arm");
    arm.SetLocalEulerAngles({0, 0, 60});
    Slab(arm, "Shaft", {3, 0, 0}, {6, 0.5f, 0.5f}, frame, false);
    Slab(arm, "Head", {6.2f, 0, 0}, {1.6f, 2.4f, 1.6f}, iron, false);
    // The animator belongs on the tool, the arm's parent, because the clip addresses "Arm" as a
    // child.
    strike._hammerAnimator = &tool.AddComponent<engine::Animator>(HammerSwing());
    Slab(root, "Pad", {kColumnX - 1, 0.3f, -1}, {3, 0.6f, 3}, iron, false);
    EndWall(root, kLength);
}

}  // namespace

// Made on first use and kept, so callers may hold on to the reference.
const engine::Template& HammerFinale() {
    static const engine::Template piece{"SledgehammerFinish", BuildHammer};
    return piece;
}

}  // namespace game::content

// The two animated finish rows: the scaling row, whose block lengths change every second while the row
// keeps its length, and the growing row, whose pillars rise and sink every second. Both are thrown onto
// from the finish zone like the plain row.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/FinishParts.h"
#include "game/content/Finales.h"
#include "game/content/SegmentParts.h"
#include "game/finish/GrowingFinish.h"
#include "game/finish/RewardLabel.h"
#include "game/finish/ScalingFinish.h"
#include "game/finish/SimpleFinish.h"

namespace game::content {

namespace {

constexpr float kLength = 110;
constexpr float kRowStart = 8;  // as the plain row: the weakest throw still comes down on the first block
constexpr std::array<int, 6> kScalingRewards = {ScalingRewards.min, 30, 50, 80, 130, ScalingRewards.max};
constexpr std::array<int, 10> kGrowingRewards = {GrowingRewards.min, 20, 30, 40, 50, 60, 80, 100, 150, GrowingRewards.max};

// A block's label stays upright and unstretched over the middle of its block, whatever the block's scale.
class LabelOnBlock final : public engine::Behaviour {
public:
    void LateUpdate() override {
        if (_block && _label) _label->SetPosition(_block->TransformPoint(_local));
    }

    engine::Ref<engine::Transform> _block;
    engine::Ref<engine::Transform> _label;
    engine::Vec3 _local{};
};

finish::SimpleFinish& RowBlock(engine::SceneObject& row, const std::string& name, engine::Vec3 at, engine::Vec3 triggerCentre,
                               engine::Vec3 triggerSize, int reward, engine::Vec3 labelOn) {
    engine::SceneObject& block = row.CreateChild(name);
    block.SetLocalPosition(at);
    Trigger(block, triggerCentre, triggerSize);
    auto& finish = block.AddComponent<finish::SimpleFinish>();
    finish._reward = reward;
    finish._allowStickCollision = true;
    finish::RewardLabel& label = Label(row, {}, 0.6f);
    finish._textMesh = &label;
    auto& follow = label.Object().AddComponent<LabelOnBlock>();
    follow._block = &block;
    follow._label = &label.Object();
    follow._local = labelOn;
    return finish;
}

void BuildScalingRow(engine::SceneObject& root) {
    AddSegment(root, kLength);
    FinishZone(root, kLength);
    engine::SceneObject& rowObject = root.CreateChild("ScalingFinish");
    rowObject.SetLocalPosition({kRowStart, 0, 0});
    auto& row = rowObject.AddComponent<finish::ScalingFinish>();
    row._maxFinishLength = kLength - kRowStart;
    row._minBlockLength = 8;
    row._maxBlockLength = 26;
    const float even = row._maxFinishLength / static_cast<float>(kScalingRewards.size());
    for (std::size_t i = 0; i < kScalingRewards.size(); ++i) {
        // Pivot at the left end; the length is the x scale, the trigger and the slab span 0 to 1.
        auto& finish = RowBlock(rowObject, "SimpleFinish" + std::to_string(i), {even * static_cast<float>(i), 0, 0},
                                {0.5f, 1.5f, 0}, {1, 3, 12}, kScalingRewards[i], {0.5f, 2.2f, -5.5f});
        engine::SceneObject& block = finish.Object();
        block.SetLocalScale({even, 1, 1});
        engine::SceneObject& look = Slab(block, "Block", {0.5f, 0.15f, 0}, {0.97f, 0.3f, 10}, FinishMaterial(static_cast<int>(i)), false);
        finish._finishBlock = {&look};
        row._blocks.emplace_back(&block);
    }
    EndWall(root, kLength);
}

void BuildGrowingRow(engine::SceneObject& root) {
    AddSegment(root, kLength);
    FinishZone(root, kLength);
    engine::SceneObject& rowObject = root.CreateChild("GrowingFinish");
    rowObject.SetLocalPosition({kRowStart, 0, 0});
    auto& row = rowObject.AddComponent<finish::GrowingFinish>();
    row._minBlockLong = 0.5f;
    row._maxBlockLong = 7;
    const float width = (kLength - kRowStart) / static_cast<float>(kGrowingRewards.size());
    for (std::size_t i = 0; i < kGrowingRewards.size(); ++i) {
        // Pivot at the bottom; the height is the y scale. The pillar is solid, its trigger a little taller.
        auto& finish = RowBlock(rowObject, "SimpleFinish" + std::to_string(i), {width * (static_cast<float>(i) + 0.5f), 0, 0},
                                {0, 0.6f, 0}, {width, 1.2f, 12}, kGrowingRewards[i], {0, 1, -5.5f});
        engine::SceneObject& block = finish.Object();
        engine::SceneObject& look = Slab(block, "Pillar", {0, 0.5f, 0}, {width - 0.3f, 1, 10}, FinishMaterial(static_cast<int>(i)), true);
        look.SetTag("Ground");
        finish._finishBlock = {&look};
        row._blocks.emplace_back(&block);
    }
    EndWall(root, kLength);
}

}  // namespace

const engine::Template& ScalingFinale() {
    static const engine::Template piece{"ScalingFinish", BuildScalingRow};
    return piece;
}

const engine::Template& GrowingFinale() {
    static const engine::Template piece{"GrowingFinish", BuildGrowingRow};
    return piece;
}

}  // namespace game::content

/*
 * SetFinish accepts one power factor and starts two routines that work on the same handle. Descent
 * moves it towards the target height, and Cut compares blocks and boxes with its current height on
 * each step. When the handle is near its goal, Descent opens one box, and the _opened flag ends
 * Cut.
 */
#include "game/finish/SledgehammerFinish.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/finish/FinishReward.h"
#include "game/finish/SledgehammerFinishBox.h"
#include "game/hero/CamMove.h"
#include "game/sound/ASMRController.h"

namespace game::finish {

void SledgehammerFinish::Start() {
    if (engine::SceneObject* feedback = engine::Find("ASMRController")) _aSMRController = feedback->GetComponent<sound::ASMRController>();
}

void SledgehammerFinish::SetFinish(float powerKf) {
    if (_started) return;
    _started = true;
    ShakeCamera();
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) {
        if (auto* rig = camera->GetComponent<level::CamMove>()) rig->_target = _handle;
    }
    // Must be set before Descent starts, which works out its target height from it just once.
    _powerKf = powerKf;
    StartRoutine(Descent());
    StartRoutine(Cut());
}

// Places the factor between the two points: with heights 10 and 110, a factor of 0.25 gives 35.
// The factor is not clamped, and a missing point gives 0.
float SledgehammerFinish::TargetHeight() const {
    if (!_lowestPoint || !_highPoint) return 0;
    const float low = _lowestPoint->Position().y;
    return low + (_highPoint->Position().y - low) * _powerKf;
}

engine::Routine SledgehammerFinish::Descent() {
    const float h = TargetHeight();
    for (bool first = true; _handle; first = false) {
        const engine::Vec3 at = _handle->Position();
        const engine::Vec3 goal{at.x, h, at.z};
        // The first pass only moves, so a handle that starts at its goal opens the box one step
        // later. From 100 units away, arrival within 1.5 takes about 208 steps. The easing goes on
        // afterwards, and _opened keeps a second box from opening.
        if (!first && !_opened && engine::Distance(at, goal) <= ArrivalDistance) OpenBox();
        _handle->SetPosition(engine::Lerp(at, goal, Glide));
        co_await engine::NextFixedStep();
    }
}

engine::Routine SledgehammerFinish::Cut() {
    // Ends with the opening of the box, so blocks the handle passes after that stay where they
    // are.
    while (!_opened && _handle) {
        const float handleY = _handle->Position().y;
        // A block taken out moves the next one into its index; that one waits for the next step.
        for (std::size_t i = 0; i < _cutedBlocks.size(); ++i) {
            engine::SceneObject* block = _cutedBlocks[i].Get();
            if (block == nullptr || block->Position().y >= handleY) continue;
            auto& body = block->AddComponent<engine::RigidBody>();
            if (auto* feedback = _aSMRController.Get()) feedback->PlayCutSound();
            // Blocks right of the centre are pushed to their right and the others, including one
            // at exactly 0, to their left, with opposite spin.
            const bool right = block->LocalPosition().x > 0;
            body.AddForce(block->Right() * (right ? SideForce : -SideForce));
            body.AddTorque(block->Forward() * (right ? -SideTorque : SideTorque));
            _cutedBlocks.erase(_cutedBlocks.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (const auto& box : _boxes) {
            // Called again on every step for a box already passed; LeftBehind ignores the repeats.
            if (box && box->Object().Position().y < handleY) box->LeftBehind();
        }
        co_await engine::NextFixedStep();
    }
}

// One pass gathers three candidates, used in the order nearest, first, lowest. For a handle at
// height 50 with boxes straight below at 48, 40 and 20, the one at 48 is too close, and 40 wins at
// a distance of 10. Distance is measured in all three axes, so a box far to the side can lose to a
// deeper one.
SledgehammerFinishBox* SledgehammerFinish::ChooseBox(const std::vector<engine::Ref<SledgehammerFinishBox>>& boxes,
                                                     engine::Vec3 handle) {
    SledgehammerFinishBox* first = nullptr;
    SledgehammerFinishBox* nearest = nullptr;
    SledgehammerFinishBox* lowest = nullptr;
    float best = NearBox;
    for (const auto& ref : boxes) {
        SledgehammerFinishBox* box = ref.Get();
        if (box == nullptr) continue;
        const engine::Vec3 at = box->Object().Position();
        if (lowest == nullptr || at.y < lowest->Object().Position().y) lowest = box;
        if (!(at.y < handle.y - BoxBelow)) continue;
        if (first == nullptr) first = box;
        const float d = engine::Distance(at, handle);
        if (d < best) {
            best = d;
            nearest = box;
        }
    }
    // With nothing below the handle the lowest box still opens, so the level always ends.
    if (nearest != nullptr) return nearest;
    return first != nullptr ? first : lowest;
}

void SledgehammerFinish::OpenBox() {
    _opened = true;
    // The choice is null only when the list holds no existing box; then nothing opens.
    if (SledgehammerFinishBox* box = ChooseBox(_boxes, _handle->Position())) box->Open();
}

}  // namespace game::finish

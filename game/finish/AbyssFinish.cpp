/*
 * Runs the abyss finale from entry to payout. A second after the start, nearby background is
 * cleared; the player's entry then switches off the finale's fail zone and moves the camera.
 * Awards collect in one sum, which Finished sends once after a short wait.
 */
#include "game/finish/AbyssFinish.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/finish/FinishReward.h"
#include "game/hero/CamMove.h"

namespace game::finish {

namespace {

// The first object tagged "Fail" inside this finale: the abyss's own floor, not some other hazard.
engine::SceneObject* OwnFail(engine::SceneObject& root) {
    // Depth-first, parent before children. An inactive match is passed over, but its children are
    // still searched.
    if (root.CompareTag("Fail") && root.ActiveSelf()) return &root;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (engine::SceneObject* found = OwnFail(root.Child(i))) return found;
    }
    return nullptr;
}

}  // namespace

void ClearBackgroundNear(engine::Vec3 centre, float radius) {
    engine::SceneObject* background = engine::FindWithTag("Background");
    if (background == nullptr) return;
    for (int i = 0; i < background->ChildCount(); ++i) {
        engine::SceneObject& child = background->Child(i);
        const engine::Vec3 at = child.Position();
        // Height is ignored and the limit is strict: with a radius of 150, a child 90 away in x
        // and 120 in z is exactly 150 away and stays.
        if (std::hypot(at.x - centre.x, at.z - centre.z) < radius && !child.CompareTag("Fail")) child.SetActive(false);
    }
}

void AbyssFinish::Start() {
    if (engine::SceneObject* camera = engine::Find("CameraHolder")) _camera = camera->GetComponent<level::CamMove>();
    StartRoutine(RemoveCloseMackgroundObjects());
}

engine::Routine AbyssFinish::RemoveCloseMackgroundObjects() {
    co_await engine::Seconds(1);
    ClearBackgroundNear(Object().Position(), ClearRadius);
}

void AbyssFinish::OnTriggerEnter(engine::Collider& other) {
    // Only the first entry by the player counts; later contacts change nothing.
    if (_isCamPosReady || !other.Object().CompareTag("Player")) return;
    _isCamPosReady = true;
    // The search starts at the root, so the zone may sit anywhere in the finale's hierarchy.
    if (engine::SceneObject* fail = OwnFail(Object().Root())) fail->SetActive(false);
    if (auto* camera = _camera.Get()) camera->SetAbyssCameraPosition();
}

void AbyssFinish::Finished() {
    // Set before the routine starts, so a repeated call cannot pay twice.
    if (_paying) return;
    _paying = true;
    StartRoutine(Pay());
}

engine::Routine AbyssFinish::Pay() {
    co_await engine::Seconds(0.5);
    // The sum is read after the wait, so awards added during that half second are included.
    SendFinalState(_award);
}

}  // namespace game::finish

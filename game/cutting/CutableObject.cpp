/*
 * Runs a cube from registration through its cut to its removal or reuse. Register adds it to the
 * level total and finds the nearest obstacle counter. A "Player" trigger then marks it cut and
 * starts CutRoutine, which spreads the physics work over fixed steps. A pooled cube returns
 * through ResetForReuse and registers again when next enabled, while one without a pool is
 * destroyed.
 */
#include "game/cutting/CutableObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/Control.h"
#include "game/cutting/CuttingLevelProgress.h"
#include "game/cutting/ICubeCounter.h"
#include "game/cutting/PoolOfCutableCubes.h"
#include "game/hero/Stick.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::level {

namespace {

bool BladeCanDriveIn() {
    const Stick* stick = Stick::Instance.Get();
    return stick != nullptr && stick->CanDriveIn;
}

}  // namespace

// Captures the state that a cut changes, for ResetForReuse to put back.
void CutableObject::Awake() {
    _boxCollider = GetComponent<engine::BoxCollider>();
    if (auto* box = _boxCollider.Get()) {
        _originalColliderSize = box->Size();
        _originalTrigger = box->IsTrigger();
    }
    _originalLayer = Object().Layer();
}

// Covers reused cubes only; a new cube registers in Start. Clearing the flag keeps later enables
// from counting it twice.
void CutableObject::OnEnable() {
    if (!_awaitingRecount) return;
    _awaitingRecount = false;
    Register();
}

void CutableObject::Start() { Register(); }

void CutableObject::Register() {
    FindObstacleCounter();
    // The counter on "GameManager"; the one known from an earlier cube saves a scene search.
    CuttingLevelProgress* progress = CuttingLevelProgress::Instance.Get();
    // A remembered counter is used only if it is active and bears the name the search looks for;
    // otherwise the scene is searched again.
    if (progress == nullptr || !progress->Object().ActiveInHierarchy() || progress->Object().Name() != "GameManager") {
        engine::SceneObject* manager = engine::Find("GameManager");
        progress = manager ? manager->GetComponent<CuttingLevelProgress>() : nullptr;
    }
    _cuttingLevelProgress = progress;
    InitialTotalCubeValue();
    // Last, so a scene without configuration still counts its cubes (the error is logged).
    _lunavexConfig = progress ? progress->Config() : packages::remoteconfig::LunavexRemoteConfigFactory::Create();
}

void CutableObject::InitialTotalCubeValue() {
    if (auto* progress = _cuttingLevelProgress.Get()) progress->AddTotalCubes();
}

void CutableObject::FindObstacleCounter() {
    // Cleared first, so a reused cube cannot report to the obstacle it belonged to before.
    _obstacleCubeCounter = nullptr;
    _rootParent = &Object().Root();
    // The climb starts at the cube itself and the nearest counter wins. Without one,
    // _currentParent ends at the topmost object.
    for (engine::SceneObject* current = &Object(); current != nullptr; current = current->Parent()) {
        _currentParent = current;
        if (auto counter = current->GetInterface<ICubeCounter>()) {
            _obstacleCubeCounter = counter;
            return;
        }
    }
}

void CutableObject::OnTriggerEnter(engine::Collider& other) {
    // The _cut test makes a second blade collider harmless: one cube starts one routine and counts
    // once.
    if (_cut || !other.Object().CompareTag("Player")) return;
    if (auto* box = _boxCollider.Get()) {
        box->SetTrigger(false);
        box->SetSize({CutColliderSize, CutColliderSize, CutColliderSize});
    }
    _cut = true;
    StartRoutine(CutRoutine());
    if (auto* progress = _cuttingLevelProgress.Get()) progress->AddCurrentCubes();
}

engine::Routine CutableObject::CutRoutine() {
    co_await engine::NextFixedStep();

    engine::RigidBody* body = GetComponent<engine::RigidBody>();
    // A reused cube lost its body in ResetForReuse, so it gets a new one here.
    if (body == nullptr) body = &Object().AddComponent<engine::RigidBody>();
    rigidBody = body;
    body->SetMass(1);
    body->SetDrag(0);
    body->SetAngularDrag(9);
    body->SetUseGravity(true);
    body->SetKinematic(false);

    // Without a configuration the cube is split. Optimized slicing throws it whole and leaves no
    // half, even when cloningNeeded is set.
    const bool optimized = _lunavexConfig && _lunavexConfig->OptimizedSlicing();
    if (!optimized) {
        engine::Vec3 scale = Object().LocalScale();
        scale.z *= 0.5f;
        Object().SetLocalScale(scale);
        const float halfDepth = scale.z;
        engine::Vec3 position = Object().Position();
        // The halves sit either side of world z = 0, wherever the cube was. A depth of 1 gives
        // halfDepth 0.5 and centres at about -0.263 and +0.263; for a unit mesh under an unscaled
        // parent that leaves a gap of about 0.026.
        position.z = halfDepth / -1.9f;
        Object().SetPosition(position);
        // Runs after the scaling, so the copy has half depth too, and before the detaching below,
        // so it still finds the cube's parent.
        if (cloningNeeded) MakeStayHalf(halfDepth);
    }
    Object().SetParent(nullptr);

    if (BladeCanDriveIn()) {
        body->AddForce({0, 0, -6000});
        body->AddForce({0, 5000, 0});
    } else {
        body->AddForce({0, 0, -3000});
        body->AddForce({0, 2000, 0});
    }

    co_await engine::NextFixedStep();

    Object().SetLayer(BladeCanDriveIn() ? layers::Default : CutPieceLayer);
    // The obstacle hears of the cut here, two fixed steps after the touch; the level progress was
    // told at once.
    CutObject();
    if (Stick* stick = Stick::Instance.Get()) {
        const Control* hero = Control::Instance.Get();
        const float distance = hero ? engine::Distance(hero->GetTransform().Position(), Object().Position()) : 0.0f;
        stick->SetDrag(distance);
    }

    if (!_pool) {
        engine::Destroy(Object(), CutLifetime);
        co_return;
    }
    co_await engine::Seconds(CutLifetime);
    // Looked up again, since the body may have gone during the wait.
    if (auto* own = rigidBody.Get()) {
        own->SetUseGravity(true);
        own->SetKinematic(false);
    }
    // Keep this last: the reset stops the cube's routines, this one included.
    PoolOfCutableCubes::RevertCube(Object());
}

void CutableObject::MakeStayHalf(float halfDepth) {
    engine::SceneObject& cube = Object();
    engine::SceneObject& stay = engine::Instantiate(cube, cube.Parent());
    stay.SetPositionAndRotation(cube.Position(), cube.Rotation());
    stay.SetLocalScale(cube.LocalScale());
    engine::Vec3 position = stay.Position();
    position.z = halfDepth / 1.9f;
    stay.SetPosition(position);
    if (auto* box = stay.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    stay.SetLayer(CutPieceLayer);
    if (auto* body = stay.GetComponent<engine::RigidBody>()) body->SetKinematic(true);
    if (material) {
        if (auto* renderer = stay.GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    }
    // Removed at once, before its Start could register the half as another cube of the level.
    if (auto* copy = stay.GetComponent<CutableObject>()) engine::DestroyImmediate(*copy);
    if (!stayInParent) stay.SetParent(nullptr);
}

// A cube outside any counted obstacle has no counter and is counted by the level alone.
void CutableObject::CutObject() {
    if (auto* counter = _obstacleCubeCounter.Get()) counter->RemoveCube();
}

// Undoes the cut's changes to collider, body and layer, but not to scale or position; CubesInfo
// sets those when it borrows the cube.
void CutableObject::ResetForReuse() {
    StopAllRoutines();
    _cut = false;
    if (auto* body = GetComponent<engine::RigidBody>()) engine::DestroyImmediate(*body);
    rigidBody = nullptr;
    if (auto* box = _boxCollider.Get()) {
        box->SetSize(_originalColliderSize);
        box->SetTrigger(_originalTrigger);
    }
    Object().SetLayer(_originalLayer);
    _awaitingRecount = true;
}

}  // namespace game::level

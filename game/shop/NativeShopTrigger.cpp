/*
 * Runs the shop visit from entry to exit. Start caches the hero, the stick and the camera mover;
 * the first counted entry opens the shop screen, freezes and resizes the blade, and starts the
 * Transport routine that carries it to the end point over the following frames. _entered,
 * _rideDone and _exited mark the stages and are not reset here, so one trigger serves one visit.
 * The first exit after an entry sends the camera its exit trigger and switches the box off.
 */
#include "game/shop/NativeShopTrigger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "game/hero/CamMove.h"
#include "game/hero/Control.h"
#include "game/hero/Stick.h"
#include "packages/screens/LunaVexScreensManager.h"
#include "packages/screens/native-shop/NativeShopComponent.h"

namespace game::shop {

const int NativeShopTrigger::BeginRotateTransport = engine::Animator::StringToHash("BeginRotateTransport");
const int NativeShopTrigger::BeginMoveTransport = engine::Animator::StringToHash("BeginMoveTransport");
const int NativeShopTrigger::ShopEnter = engine::Animator::StringToHash("ShopEnter");
const int NativeShopTrigger::ShopExit = engine::Animator::StringToHash("ShopExit");

// t is the 0..1 fraction of the ride, as Transport has already halved the seconds. The clamp keeps
// a curve that overshoots between the two points: from x 0 to x 10, a curve value of 0.3 gives x 3
// and 1.2 gives x 10.
engine::Vec3 NativeShopTrigger::RidePosition(engine::Vec3 start, engine::Vec3 end, const engine::AnimationCurve<float>& curve,
                                             float t) {
    return start + (end - start) * std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

// Objects that are not found leave their references empty, and the entry and the ride check them
// before use. The end point set here, 10 units along x from the trigger, is the fallback for a
// segment without a midStorePoint.
void NativeShopTrigger::Start() {
    if (engine::SceneObject* hero = engine::Find("Hero")) _mainCharacter = hero->GetComponent<level::Control>();
    _mainStick = engine::Find("Stick");
    if (engine::SceneObject* holder = engine::Find("CameraHolder")) _camMove = holder->GetComponent<level::CamMove>();
    _startPosition = Object().Position();
    _endPosition = _startPosition + engine::Vec3{10, 0, 0};
}

void NativeShopTrigger::CameraTrigger(int hash) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (auto* animator = camera->Object().GetComponent<engine::Animator>()) animator->SetTrigger(hash);
    }
}

// The screen is shown before its NativeShopComponent is looked up. A failed lookup is only logged:
// the caller gets no result, so the ride goes on without an open shop.
void NativeShopTrigger::OpenShop() {
    engine::SceneObject* screens = engine::Find(packages::screens::LunaVexScreensManager::ObjectName);
    _lunaVexScreensManager = screens ? screens->GetComponent<packages::screens::LunaVexScreensManager>() : nullptr;
    if (!_lunaVexScreensManager) {
        engine::Log::Error("NativeShopTrigger: no LunaVexScreensManager on \"LunavexScreens\"; the shop does not open");
        return;
    }
    _lunaVexScreensManager->ShowNativeShopScreen();
    engine::SceneObject* root = engine::Find(packages::screens::nativeshop::NativeShopComponent::ObjectName, true);
    auto* shop = root ? root->GetComponent<packages::screens::nativeshop::NativeShopComponent>() : nullptr;
    if (shop == nullptr) {
        engine::Log::Error("NativeShopTrigger: no NativeShopComponent on \"NativeShopScreen\"");
        return;
    }
    shop->OpenNativeShop(shopTypeIndex);
}

void NativeShopTrigger::OnTriggerEnter(engine::Collider& other) {
    // The hero, its blade root and its shaft are all tagged "Player"; the first of them to arrive counts.
    if (_entered || !other.Object().CompareTag("Player")) return;
    level::Control* hero = _mainCharacter.Get();
    engine::SceneObject* stick = _mainStick.Get();
    // Returns before _entered is set, so a later entry can try again.
    if (hero == nullptr || stick == nullptr) {
        engine::Log::Error("NativeShopTrigger: no \"Hero\" with its control or no \"Stick\"; the shop ride does not start");
        return;
    }
    // Set ahead of the work below, so the other "Player" parts of the rig cannot start a second
    // ride when they arrive.
    _entered = true;
    _endPosition = midStorePoint ? midStorePoint->Position() : _endPosition;
    CameraTrigger(ShopEnter);
    OpenShop();

    if (auto* blade = stick->GetComponent<level::Stick>()) {
        // Physics has to let go of the blade first, because from here on its rotation and position
        // are written directly.
        blade->SetForceStatic(true);
        blade->ChangeRigidbodyKinematic(true);
    }
    stick->SetRotation(engine::Quat::Identity());
    hero->SetStickLong(OptimalPlayerHeight);
    // The ride starts where the frozen blade now stands under the hero: before that the blade root may
    // still be parked far below the road (a hero coming down on its own) or at a fallen blade's hinge.
    _startPosition = stick->Position();

    // Started only after _startPosition has its final value, as the routine measures each frame's
    // position from it.
    StartRoutine(Transport());
    if (engine::SceneObject* carrier = transportPoint.Get()) {
        if (auto* animator = carrier->GetComponent<engine::Animator>()) animator->SetTrigger(BeginRotateTransport);
        // The carrier goes to the blade before it becomes the blade's parent; moved afterwards, it
        // would take the blade along with it.
        carrier->SetPosition(stick->Position());
        stick->SetParent(carrier);
    }
    // The hero rides the blade's top already (its origin is at its feet, as on the road), so it is not
    // lifted: a lift would leave it floating above the blade for the whole visit.
}

engine::Routine NativeShopTrigger::Transport() {
    float t = 0;
    while (t < 1) {
        // At 0.5 a second the ride takes about 2 s. With frames of 0.1 s, t grows by 0.05 and the
        // loop runs about 20 times.
        t += engine::Time::DeltaTime() * 0.5f;
        // The stick is fetched from its reference in each frame, since it may be destroyed while
        // the routine waits.
        if (engine::SceneObject* stick = _mainStick.Get()) stick->SetPosition(RidePosition(_startPosition, _endPosition, moveCubeCurve, t));
        co_await engine::NextFrame();
    }
    engine::SceneObject* stick = _mainStick.Get();
    // Without a blade the ride ends here: the carrier gets no second trigger, the camera mover
    // stays enabled and RideDone() stays false.
    if (stick == nullptr) co_return;
    // Puts the blade exactly on the end point even if the curve finishes below 1.
    stick->SetPosition(_endPosition);
    if (engine::SceneObject* carrier = transportPoint.Get()) {
        if (auto* animator = carrier->GetComponent<engine::Animator>()) animator->SetTrigger(BeginMoveTransport);
        stick->SetParent(carrier);
    }
    if (auto* camera = _camMove.Get()) camera->SetEnabled(false);
    _rideDone = true;
}

void NativeShopTrigger::OnTriggerExit(engine::Collider& other) {
    // An exit counts only after a counted entry, and only once, so the rig's remaining parts do
    // not repeat the camera trigger as they leave.
    if (!_entered || _exited || !other.Object().CompareTag("Player")) return;
    _exited = true;
    CameraTrigger(ShopExit);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace game::shop

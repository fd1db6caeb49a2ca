#pragma once
// The shop segment's trigger box: the first entry of the hero's rig turns the level into a shop scene.
// It opens the native shop screen on this segment's shop, freezes the blade at the shop length, rides
// it on the carrier to the stage point while the camera takes its shop view, the hero standing on its top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/animation/AnimationCurve.h"

namespace packages::screens {
class LunaVexScreensManager;
}

namespace game::level {
class CamMove;
class Control;
}  // namespace game::level

namespace game::shop {

class NativeShopTrigger final : public engine::Behaviour {
public:
    static constexpr float OptimalPlayerHeight = 16.0f;
    static const int BeginRotateTransport;
    static const int BeginMoveTransport;
    static const int ShopEnter;
    static const int ShopExit;

    // Where the blade stands after t seconds of the ride's own clock (the ride lasts 2 s: t/2 runs 0..1).
    static engine::Vec3 RidePosition(engine::Vec3 start, engine::Vec3 end, const engine::AnimationCurve<float>& curve,
                                     float t);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool Entered() const { return _entered; }
    bool RideDone() const { return _rideDone; }
    engine::Vec3 StartPosition() const { return _startPosition; }
    engine::Vec3 EndPosition() const { return _endPosition; }

    // Set by the segment template.
    int shopTypeIndex = 0;
    engine::Ref<engine::SceneObject> midStorePoint;
    engine::Ref<engine::SceneObject> transportPoint;
    engine::AnimationCurve<float> moveCubeCurve;

private:
    engine::Routine Transport();
    void CameraTrigger(int hash);
    void OpenShop();

    engine::Ref<level::Control> _mainCharacter;
    engine::Ref<engine::SceneObject> _mainStick;
    engine::Ref<level::CamMove> _camMove;
    engine::Ref<packages::screens::LunaVexScreensManager> _lunaVexScreensManager;
    engine::Vec3 _startPosition{};
    engine::Vec3 _endPosition{};
    bool _entered = false;
    bool _exited = false;
    bool _rideDone = false;
};

}  // namespace game::shop

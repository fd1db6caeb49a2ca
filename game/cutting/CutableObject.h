#pragma once
// One cuttable cube of a block. The blade's "Player" colliders cut it: it turns into a small physical
// body, splits into a flying half and a half that stays, is pushed away, is counted, brakes the blade,
// and 3 s later is destroyed or goes back to its pool.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/cutting/ICutableObject.h"
#include "game/hero/CollisionLayers.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SceneObject;
}  // namespace engine
namespace packages::remoteconfig {
class LunavexConfig;
}
namespace game::level {

class CuttingLevelProgress;
class ICubeCounter;
class PoolOfCutableCubes;

class CutableObject final : public engine::Behaviour, public ICutableObject {
public:
    static constexpr float CutColliderSize = 0.3f;
    static constexpr float CutLifetime = 3.0f;
    static constexpr int CutPieceLayer = layers::CutPiece;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CutObject() override;
    void InitialTotalCubeValue();

    bool StayInParent() const { return stayInParent; }
    void SetStayInParent(bool value) { stayInParent = value; }
    bool CloningNeeded() const { return cloningNeeded; }
    void SetCloningNeeded(bool value) { cloningNeeded = value; }
    const engine::Ref<PoolOfCutableCubes>& Pool() const { return _pool; }
    void SetPool(engine::Ref<PoolOfCutableCubes> pool) { _pool = std::move(pool); }
    bool Cut() const { return _cut; }
    void SetCut(bool cut) { _cut = cut; }

    // Back to a waiting cube as it was made, for the pool: it is counted again when next activated.
    void ResetForReuse();

    engine::MaterialPtr material;  // for the stay-half; none keeps the cube's own
    bool stayInParent = false;
    bool cloningNeeded = false;
    float forceAmount = 0;

private:
    engine::Routine CutRoutine();
    void Register();  // takes the configuration, the counters, and counts the cube in the level
    void MakeStayHalf(float halfDepth);
    void FindObstacleCounter();

    engine::Ref<ICubeCounter> _obstacleCubeCounter;
    engine::Ref<PoolOfCutableCubes> _pool;
    engine::Ref<engine::SceneObject> _currentParent;
    engine::Ref<engine::SceneObject> _rootParent;
    engine::Ref<engine::BoxCollider> _boxCollider;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    engine::Ref<CuttingLevelProgress> _cuttingLevelProgress;
    engine::Ref<engine::RigidBody> rigidBody;
    bool _cut = false;

    // As made, so a pooled cube can be restored.
    engine::Vec3 _originalColliderSize{1, 1, 1};
    int _originalLayer = 0;
    bool _originalTrigger = true;
    bool _awaitingRecount = false;
};

}  // namespace game::level

#pragma once
// Bullet's dispatcher and dynamics world with the layer's hooks (internal to the physics layer).
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

// Decides which pairs are worth a narrow-phase test: one side must have a rigid body, and two
// solid colliders need a dynamic side; colliders of one body never meet.
class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

// Keeps pairs that can never make a contact event (two static colliders, say) out of the pair
// cache, so adjacent static blocks cost nothing per step and removing a proxy scans few pairs.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Caps angular speed and holds frozen axes after the solver, before poses are integrated.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(PhysicsState& state, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), _state(state) {}

protected:
    void integrateTransforms(btScalar timeStep) override {
        _state.BeforeIntegrate();
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    }

private:
    PhysicsState& _state;
};

}  // namespace engine::detail

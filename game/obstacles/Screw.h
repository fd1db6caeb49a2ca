#pragma once
// A screw that holds cubes up: once its gear is touched the screw stops holding (its colliders go) and
// drops.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/animation/AnimatorHash.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace game::obstacles {

class Screw final : public engine::Behaviour {
public:
    static constexpr int Fall = engine::AnimatorHash("Fall");

    void Awake() override;
    void StopAnimation();
    bool Stopped() const { return _stopped; }

    std::vector<engine::Ref<engine::BoxCollider>> boxColliders;

private:
    engine::Ref<engine::Animator> _animator;
    bool _stopped = false;
};

// The screw's gear: any trigger entry stops the screw of its grandparent.
class GearPush final : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<Screw> _screw;
};

}  // namespace game::obstacles

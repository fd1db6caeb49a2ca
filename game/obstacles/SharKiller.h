#pragma once
// A body of the cauldron obstacle that a steady force drives backwards until it meets a "Fail" object,
// which removes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace game::obstacles {

class SharKiller final : public engine::Behaviour {
public:
    static constexpr float Push = 40;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void SetForce();
    bool IsForce() const { return _isForce; }

private:
    void AddPush();

    engine::Ref<engine::RigidBody> _rigidbody;
    bool _isForce = false;
};

}  // namespace game::obstacles

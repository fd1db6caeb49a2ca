#pragma once
// A hostage's place in a cage: once the level's world is chosen it puts that world's hostage there,
// facing back out of the cage.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::level {
class WorldChose;
}

namespace game::obstacles {

class HostageCreator final : public engine::Behaviour {
public:
    static constexpr const char* GameManagerName = "GameManager";

    void Awake() override;
    void OnDestroy() override;
    void HostageCreation(const engine::Template& hostage);

    engine::Ref<engine::SceneObject> Spawned() const { return _currentHostage; }

    // A half turn about y, as authored (0, 180, 0, 0); normalised when set.
    void SetRotation(engine::Quat raw) { _quaternionRotate = raw.Normalized(); }
    engine::Quat Rotation() const { return _quaternionRotate; }

private:
    engine::Ref<engine::SceneObject> _currentHostage;
    engine::Quat _quaternionRotate = engine::Quat{0, 180, 0, 0}.Normalized();
    engine::Ref<level::WorldChose> _world;
    engine::ListenerId _listener = 0;
};

}  // namespace game::obstacles

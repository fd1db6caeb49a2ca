#pragma once
// A chest-room key lying in the level: the hero or the blade picking it up adds a key for the chest room,
// counts for the daily missions and spends the key of this level number, even if the level is then lost.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/IBaseGameWrapper.h"
#include "packages/screens/BaseScreenController.h"

namespace engine {
class ParticleSystem;
}
namespace game::level {
class Stick;
}

namespace game::obstacles {

class ChestRoomKey final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* KeyPicedUpLevel = "KeyPicedUpLevel";
    static constexpr float BladeDragOnPickUp = 65;
    static constexpr float BackgroundTime = 2.0f;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void PickUp();
    bool PickedUp() const { return _pickedUp; }

    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::SceneObject> _keyObject;
    engine::Ref<engine::SceneObject> _bacgroundAniamtion;
    engine::Ref<level::Stick> _hero;  // the blade; the scene's blade when the template leaves it unset

private:
    engine::Routine HideBackground();

    engine::Ref<packages::screens::IBaseGameWrapper> baseWrapper;
    bool _pickedUp = false;
};

}  // namespace game::obstacles

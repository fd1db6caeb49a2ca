#include "game/obstacles/BigCrystal.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/obstacles/Diamond.h"
#include "game/obstacles/WeakListener.h"

namespace game::obstacles {

void BigCrystal::Awake() {
    auto* own = GetComponent<Diamond>();
    if (own == nullptr) {
        engine::Log::Error(engine::Cat("BigCrystal on \"", Object().Name(), "\": no Diamond to burst from"));
        return;
    }
    ListenWhileAlive(own->ReleasedCrystal(), *this, &BigCrystal::CreateLittleDiamonds);
}

void BigCrystal::CreateLittleDiamonds() {
    if (isRelease || !littleCrystal) return;
    // One more than the count, as the crystal has always burst.
    for (int i = 0; i <= CountLittleDiamonds; ++i) {
        // Turned like the big crystal, so each little one hops on along the road as it is knocked loose.
        engine::SceneObject& little = engine::Instantiate(littleCrystal, Object().Position(), Object().Rotation());
        StartRoutine(Scatter(&little));
    }
    isRelease = true;
}

engine::Routine BigCrystal::Scatter(engine::Ref<engine::SceneObject> little) {
    if (little) {
        const auto offset = [] { return engine::Random::Range(-MaxRandomizePosition, MaxRandomizePosition); };
        little->SetPosition(little->Position() + engine::Vec3{offset(), offset(), offset()});
    }
    co_await engine::UnscaledSeconds(engine::Random::Range(0.0f, RandomDelayInstanceCrystals));
    if (!little) co_return;
    if (auto* diamond = little->GetComponent<Diamond>()) {
        diamond->SetCanFall(true);
        diamond->PickUp();
    }
}

}  // namespace game::obstacles

/*
 * Passes a blade product's selection on to the BladeBuilder on "ScinObject", which is looked up
 * afresh at each call, so the registered listener needs no receiver instance.
 */
#include "game/shop/NativeShopReceiver.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/hero/BladeBuilder.h"
#include "packages/screens/shop/ProductListeners.h"

namespace game::shop {

void NativeShopReceiver::RebuildBlade(int index) {
    engine::SceneObject* object = engine::Find(BladeBuilderObject);
    auto* builder = object ? object->GetComponent<level::BladeBuilder>() : nullptr;
    // A missing object and a missing component end alike: the error is logged and the blade stays
    // as it was.
    if (builder == nullptr) {
        engine::Log::Error("NativeShopReceiver: no BladeBuilder on \"ScinObject\"; the blade is not rebuilt");
        return;
    }
    builder->ExampleUpdateBlade(index, true);
}

void RegisterShopReceivers() {
    packages::screens::ProductListeners::Register("NativeShopReceiver", "UpdateBladeSkin", [](int index) { NativeShopReceiver::RebuildBlade(index); });
}

}  // namespace game::shop

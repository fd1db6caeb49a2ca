/*
 * Binds the animation event name "OnStart" to NativeShopCharacterAnimation::OnStart, which starts
 * the bobbing.
 */
#include "game/shop/ShopAnimationEvents.h"

#include "engine/render/animation/AnimationEvents.h"
#include "game/shop/NativeShopCharacterAnimation.h"

namespace game::shop {

void RegisterShopAnimationEvents() {
    // A static local is initialised once, so repeated calls do not register the event twice.
    static const bool registered = [] {
        engine::AnimationEvents::Register<NativeShopCharacterAnimation>("OnStart", &NativeShopCharacterAnimation::OnStart);
        return true;
    }();
    (void)registered;
}

}  // namespace game::shop

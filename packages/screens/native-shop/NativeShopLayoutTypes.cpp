#include "packages/screens/native-shop/NativeShopLayoutTypes.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/screens/layout/LayoutRegistry.h"
#include "packages/screens/layout/ScreenLayout.h"
#include "packages/screens/native-shop/NativeShopComponent.h"

namespace packages::screens::nativeshop {

namespace {

using engine::Json;
using engine::SceneObject;

template <typename T>
void Refer(SceneObject& object, const Json& fields, const char* key, LayoutBuild& build, engine::Ref<T> owner,
           void (*set)(T&, SceneObject*)) {
    const std::string path = layout::Text(fields, key);
    if (path.empty()) return;
    build.Reference(object, path, [owner, set](SceneObject* target) {
        if (T* component = owner.Get()) set(*component, target);
    });
}


void RegisterComponent() {
    LayoutRegistry& registry = LayoutRegistry::Instance();
    registry.AddComponent("NativeShopComponent", [](SceneObject& object, const Json& f, LayoutBuild& build) {
        auto& shop = object.AddComponent<NativeShopComponent>();
        const engine::Ref<NativeShopComponent> ref(&shop);
        if (const Json& segments = layout::Field(f, "nativeShopScreens"); segments.is_array()) {
            shop.nativeShopScreens.resize(segments.size());
            for (std::size_t i = 0; i < segments.size(); ++i) {
                build.Reference(object, segments[i].is_string() ? segments[i].get<std::string>() : "", [ref, i](SceneObject* target) {
                    if (ref) ref->nativeShopScreens[i] = target;
                });
            }
        }
        Refer<NativeShopComponent>(object, f, "nativeShopRewardWindow", build, ref,
                                   [](NativeShopComponent& c, SceneObject* t) { c.nativeShopRewardWindow = t; });
    });
    registry.AddMethod("NativeShopComponent.SetTargetDiamonds", [](SceneObject& target, const std::string&) {
        if (auto* shop = target.GetComponent<NativeShopComponent>()) shop->SetTargetDiamonds();
    });
    registry.AddMethod("NativeShopComponent.SendAnalyticsLevelFinish", [](SceneObject& target, const std::string&) {
        if (auto* shop = target.GetComponent<NativeShopComponent>()) shop->SendAnalyticsLevelFinish();
    });
}

}  // namespace

void RegisterNativeShopLayoutTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterComponent();
}

}  // namespace packages::screens::nativeshop

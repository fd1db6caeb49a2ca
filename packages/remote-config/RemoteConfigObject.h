#pragma once
// The remote configuration's object of the loading scene, tagged RemoteConfigTag, created once per
// run and kept across scene loads. Its component takes the platform services' readiness from
// "AnalyticsManager" when created, so in a scene built object by object that object comes first;
// a scene builder (which awakens its objects together) may create them in either order.
namespace engine {
class SceneObject;
}

namespace packages::remoteconfig {

class RemoteConfigObject {
public:
    // Creates it when missing; a second load of the loading scene finds it kept.
    static engine::SceneObject& Create();
};

}  // namespace packages::remoteconfig

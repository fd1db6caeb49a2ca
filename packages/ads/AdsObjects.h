#pragma once
// The ads objects of the loading scene, created once per run and kept across scene loads:
// "AdsInitialize", which starts the mediation service, and "AdsManager" (also tagged "AdsManager"),
// the facade. The facade finds "AnalyticsManager" at its start.
namespace engine {
class SceneObject;
}

namespace packages::ads {

class AdsObjects {
public:
    // Creates what is missing and returns the facade's object; noAdsBuild is the scene's setting.
    // With a parent the facade is made inactive under it, to start when the parent's owner activates it.
    static engine::SceneObject& Create(bool noAdsBuild = false, engine::SceneObject* parent = nullptr);
};

}  // namespace packages::ads

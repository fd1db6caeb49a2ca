#pragma once
// The start screen's missions button: hidden below its level, and at exactly that level marked with a
// notification until it is first pressed.
#include "engine/core/Ref.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens::missions {

class DailyMissionButton final : public BaseScreenController {
public:
    // Set by the scene.
    int _levelWhichWhowButton = 3;
    engine::Ref<engine::SceneObject> _notification;

    void Awake() override;
    void OnEnable() override;

private:
    int _currentLevel = 0;
    bool _firstPress = false;
};

}  // namespace packages::screens::missions

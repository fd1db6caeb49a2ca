#pragma once
// Loads the screens scene beside the scene that holds this component, unless it is loaded already.
#include "engine/core/Component.h"

namespace game::level {

class LoadingScenesComponent final : public engine::Behaviour {
public:
    static constexpr const char* ScreenSceneName = "ScreenScene";
    void OnEnable() override;
};

}  // namespace game::level

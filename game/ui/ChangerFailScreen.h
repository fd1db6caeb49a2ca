#pragma once
// Next to the final-screen chooser: whether the won level shows the location-finished variant, from
// the configuration and the level (the level before a crystal-rush level, or the crystal-rush level
// itself).
#include "engine/core/Component.h"

namespace game::ui {

class ChangerFailScreen final : public engine::Behaviour {
public:
    static constexpr const char* GameManagerName = "GameManager";
    static constexpr int CrystalRushStep = 7;

    void Awake() override;

    static bool ShowMissionComplete(bool locationFinishedScreenEnabled, int vipScreenOptionIndex, int currentLevel);
};

}  // namespace game::ui

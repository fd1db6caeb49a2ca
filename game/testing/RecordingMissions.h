#pragma once
// A daily-missions container that only remembers what gameplay reported.
#include <array>

#include "engine/core/Component.h"
#include "packages/screens/missions/IMissionsContainer.h"

namespace game::testing {

class RecordingMissions final : public engine::Behaviour, public packages::screens::missions::IMissionsContainer {
public:
    using MissionType = packages::screens::missions::MissionType;

    void Awake() override { Instance = Self<RecordingMissions>(); }
    void SetValue(int type, int amount) override {
        if (type < 0 || type >= TypeCount) return;
        _reported[static_cast<std::size_t>(type)] += amount;
    }
    int Reported(MissionType type) const { return _reported[static_cast<std::size_t>(type)]; }

private:
    std::array<int, TypeCount> _reported{};
};

}  // namespace game::testing

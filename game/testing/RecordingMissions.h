/*
 * Amounts passed to SetValue are summed per mission type and read back with Reported. Awake makes
 * the object the current Instance, so reports made through Instance before that do not reach it.
 */
#pragma once
// A daily-missions container that only remembers what gameplay reported.
#include <array>

#include "engine/core/Component.h"
#include "packages/screens/missions/IMissionsContainer.h"
#include "packages/screens/missions/MissionsForDayContainer.h"

namespace game::testing {

class RecordingMissions final : public engine::Behaviour, public packages::screens::missions::IMissionsContainer {
public:
    using MissionType = packages::screens::missions::MissionType;

    void Awake() override { Instance = Self<RecordingMissions>(); }
    // Adds to the total instead of replacing it: 2 and then 3 for one type gives 5. A type outside
    // the range is dropped silently.
    void SetValue(int type, int amount) override {
        if (type < 0 || type >= TypeCount) return;
        _reported[static_cast<std::size_t>(type)] += amount;
    }
    // There is no range check here, so the type must lie below TypeCount.
    int Reported(MissionType type) const { return _reported[static_cast<std::size_t>(type)]; }

    packages::screens::missions::MissionsForDayContainer& GetMissionsForDayContainer() override { return _container; }
    void SetMissionsForDayContainer(packages::screens::missions::MissionsForDayContainer container) override {
        _container = std::move(container);
    }
    // Saving and day changes do nothing, so the totals are kept until the object goes.
    void SaveMissionData() override {}
    void NextDay() override {}
    void CheckNextDay() override {}

private:
    std::array<int, TypeCount> _reported{};
    packages::screens::missions::MissionsForDayContainer _container;
};

}  // namespace game::testing

#pragma once
// The missions container as the saved object graph: the screens library's classes, each day's
// missions in the system's generic list (items array of the list's capacity, count, change counter).
#include "packages/screens/missions/MissionsForDayContainer.h"

#include "engine/storage/NrbfValue.h"

#include <string_view>

namespace packages::screens::missions {

inline constexpr std::string_view kScreensLibrary =
    "Lunavex.Screens, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kContainerClass =
    "Packages.Runtime.DailyMissions.DailyMissionsSaveData.MissionsForDayContainer";
inline constexpr std::string_view kDayClass = "Packages.Runtime.DailyMissions.DailyMissionsSaveData.MissionsForDay";
inline constexpr std::string_view kMissionClass = "Packages.Runtime.DailyMissions.DailyMissionsSaveData.Mission";

engine::nrbf::Value ToNrbf(const MissionsForDayContainer& container);
// False when the graph is not exactly a container of days of missions (other classes or members,
// wrong member kinds) or its counts are out of range.
bool FromNrbf(const engine::nrbf::Value& value, MissionsForDayContainer& container);

}  // namespace packages::screens::missions

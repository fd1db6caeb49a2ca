/*
 * Puts the daily missions object into the scene: its tag, its clock, its table of missions and its
 * screen display.
 */
#include "game/content/DailyMissionsRig.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "packages/screens/missions/MissionScreenDisplay.h"
#include "packages/screens/missions/MissionsContainerMono.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"

namespace game::content {

void DailyMissionsRig() {
    using namespace packages::screens::missions;
    engine::SceneObject& object = engine::CreateObject("DailyMissions");
    object.SetTag(MissionsContainerMono::Tag);
    object.AddComponent<TimerDailyMissionsMono>();
    auto& container = object.AddComponent<MissionsContainerMono>();
    // A table that can't be read leaves the container unparsed without a log entry here; one that
    // fails to parse is logged. The display is added in either case.
    if (const auto table = engine::TextResources::Read("missions/DailyMissions.tsv")) {
        container.table = *table;
        std::string error;
        if (!container.ParseMission(&error)) engine::Log::Error("Daily missions table: " + error);
    }
    object.AddComponent<MissionScreenDisplayMono>();
}

}  // namespace game::content

#pragma once
// The authored missions table: a header line, then one day a line, tab-separated: the day's name,
// its mission cells, the day prize in cell 4. A mission cell is "type.target.name.diamonds.product.group";
// its name is the name part followed by the target.
#include "packages/screens/missions/MissionsForDayContainer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packages::screens::missions {

struct DailyMissionsParse {
    std::vector<MissionsForDay> days;
    std::string error;  // empty when every line parsed; then names the line and the fault
};

class DailyMissionsParser {
public:
    static DailyMissionsParse Parse(std::string_view table);
    // Replaces the container's days only when the whole table parsed; the current day index stays.
    static bool ParseInto(std::string_view table, MissionsForDayContainer& container, std::string* error = nullptr);
};

}  // namespace packages::screens::missions

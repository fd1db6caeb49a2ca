/*
 * Turns the missions table into days by splitting it three times: into lines, tab-separated cells
 * and dot-separated parts. The pieces are views into the caller's table until they are copied into
 * a mission or day, so the table must stay alive during the parse. Parsing stops at the first
 * fault and returns an error with no days, and ParseInto touches the container only after a parse
 * without one.
 */
#include "packages/screens/missions/DailyMissionsParser.h"

#include <charconv>

namespace packages::screens::missions {
namespace {

// Keeps empty parts, so "a..b" gives three parts and an empty text gives one. Cell positions
// therefore stay fixed when a value is left blank.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

// Carriage return is in the set because lines are split at the line feed alone, which leaves it on
// the last cell of a table with Windows line ends.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole trimmed text must be a number that fits an int: " +5 " gives 5, while "12x", "+" and
// an overflowing value fail. On failure out may already have been written, as with "12x".
bool Number(std::string_view text, int& out) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return false;
    const char* begin = trimmed.data();
    // from_chars does not accept a leading plus sign.
    if (*begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, trimmed.data() + trimmed.size(), out);
    return ec == std::errc() && ptr == trimmed.data() + trimmed.size();
}

struct CellParts {
    int type = 0;
    int target = 0;
    std::string name;
    int reward = 0;
    int product = 0;
    std::string group;
};

bool ParseCell(std::string_view cell, CellParts& out, std::string& fault) {
    const auto parts = Split(cell, '.');
    // Parts after the sixth are ignored, and a dot inside a name would shift the parts behind it.
    if (parts.size() < 6) {
        fault = "a cell with fewer than six '.' parts: '" + std::string(cell) + "'";
        return false;
    }
    if (!Number(parts[0], out.type) || !Number(parts[1], out.target) || !Number(parts[3], out.reward) ||
        !Number(parts[4], out.product)) {
        fault = "a part that is not a number in '" + std::string(cell) + "'";
        return false;
    }
    // "3.10.Run.5.0.a" gives type 3, target 10, name "Run10", reward 5, product 0 and group "a".
    out.name = std::string(parts[2]) + std::string(parts[1]);
    out.group = std::string(Trim(parts[5]));
    return true;
}

}  // namespace

DailyMissionsParse DailyMissionsParser::Parse(std::string_view table) {
    DailyMissionsParse result;
    const auto lines = Split(table, '\n');
    // Starts at 1 to skip the header. A table with nothing else yields no days and no error here;
    // ParseInto turns that into an error.
    for (std::size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
        const std::string_view line = lines[lineIndex];
        if (Trim(line).empty()) continue;  // blank lines, the one after a final line feed too
        const std::string where = "line " + std::to_string(lineIndex + 1) + ": ";
        const auto cells = Split(line, '\t');
        if (cells.size() < 5) {
            result.error = where + "a day needs its name, three missions and the day prize";
            result.days.clear();
            return result;
        }
        MissionsForDay day;
        day.currentMissionName = std::string(cells[0]);
        std::string fault;
        for (std::size_t c = 1; c + 1 < cells.size(); ++c) {
            CellParts parts;
            if (!ParseCell(cells[c], parts, fault)) {
                result.error = where + fault;
                result.days.clear();
                return result;
            }
            Mission mission;
            mission.currentMissionName = parts.name;
            mission.currencyId = parts.type;
            mission.finishValue = parts.target;
            mission.rewardCount = parts.reward;
            mission.productId = parts.product;
            mission.groupId = parts.group;
            day.AddMission(std::move(mission));
        }
        CellParts prize;
        if (!ParseCell(cells[4], prize, fault)) {
            result.error = where + "day prize: " + fault;
            result.days.clear();
            return result;
        }
        // The prize's target and name are not used, yet its target must still be a number for the
        // cell to parse.
        day.currencyId = prize.type;
        day.rewardCount = prize.reward;
        day.productId = prize.product;
        day.groupId = prize.group;
        result.days.push_back(std::move(day));
    }
    return result;
}

bool DailyMissionsParser::ParseInto(std::string_view table, MissionsForDayContainer& container, std::string* error) {
    DailyMissionsParse parse = Parse(table);
    if (parse.error.empty() && parse.days.empty()) parse.error = "the table has no days";
    if (!parse.error.empty()) {
        if (error) *error = parse.error;
        return false;
    }
    // The parsed days are moved in only now, so a failed parse leaves the container as it was.
    container.missionsForDay = std::move(parse.days);
    return true;
}

}  // namespace packages::screens::missions

#pragma once
// The days of the daily bonus taken in the current cycle, kept for the whole run and stored as
// {"CompletedDaysData":["MM/dd/yyyy",...]} under the preference "json_daily_bonuses.json".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct LocalDateTime;
}

namespace packages::screens::rewards {

class DaysCompletedInfo {
public:
    std::vector<std::string> CompletedDaysData;

    // The shared record; an empty one is made when there is none.
    static DaysCompletedInfo& GetInstance();
    // Replaces the shared record by the one in `json`. Empty text leaves no record; text that is not
    // such a record is logged and leaves an empty one, so a damaged preference never blocks the bonus.
    static void InitialInstance(std::string_view json);
    static void Forget();

    std::string ToJson() const;

private:
    static std::unique_ptr<DaysCompletedInfo>& Shared();
};

class DailyBonusDataWrapper {
public:
    static constexpr const char* DataKeyName = "json_daily_bonuses.json";

    // Reads the stored record into the shared one and returns it.
    static DaysCompletedInfo& LoadData();
    // Appends a day to the shared record and stores it.
    static void SaveData(const std::string& day);
    static void ClearData();
};

// The day of the bonus: the local date as "MM/dd/yyyy" whatever the locale, or, when days are not
// checked (a test mode), the minute of the hour ("0" to "59").
std::string BonusDayString(const engine::LocalDateTime& now, bool checkTimeEveryDay);

}  // namespace packages::screens::rewards

/*
 * Holds the days taken in one shared record and mirrors it as JSON in the preferences. LoadData
 * replaces the shared record with the stored one, SaveData adds a day and writes the whole list
 * again, and ClearData empties both. Loading has to come before the first save, or the stored days
 * are overwritten by a list without them.
 */
#include "packages/screens/rewards/DaysCompletedInfo.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace packages::screens::rewards {

std::unique_ptr<DaysCompletedInfo>& DaysCompletedInfo::Shared() {
    static std::unique_ptr<DaysCompletedInfo> instance;
    return instance;
}

DaysCompletedInfo& DaysCompletedInfo::GetInstance() {
    auto& shared = Shared();
    if (!shared) shared = std::make_unique<DaysCompletedInfo>();
    return *shared;
}

void DaysCompletedInfo::Forget() { Shared().reset(); }

void DaysCompletedInfo::InitialInstance(std::string_view json) {
    auto& shared = Shared();
    // The old record is destroyed here, so a reference taken from GetInstance before this call
    // must not be used after it.
    shared.reset();
    if (json.empty()) return;
    auto record = std::make_unique<DaysCompletedInfo>();
    // With exceptions off, text that does not parse gives a discarded value. That is not an
    // object, so it ends in the error branch below.
    const engine::Json parsed = engine::Json::parse(json, nullptr, false);
    const engine::Json* days = parsed.is_object() && parsed.contains("CompletedDaysData") ? &parsed["CompletedDaysData"] : nullptr;
    if (days == nullptr || !days->is_array()) {
        engine::Log::Error("Daily bonus: the stored record does not read; the cycle starts again");
    } else {
        for (const engine::Json& day : *days) {
            if (day.is_string()) record->CompletedDaysData.push_back(day.get<std::string>());
        }
    }
    shared = std::move(record);
}

std::string DaysCompletedInfo::ToJson() const {
    return engine::Json{{"CompletedDaysData", CompletedDaysData}}.dump();
}

DaysCompletedInfo& DailyBonusDataWrapper::LoadData() {
    DaysCompletedInfo::InitialInstance(engine::Preferences::GetString(DataKeyName));
    return DaysCompletedInfo::GetInstance();
}

void DailyBonusDataWrapper::SaveData(const std::string& day) {
    DaysCompletedInfo& record = DaysCompletedInfo::GetInstance();
    record.CompletedDaysData.push_back(day);
    engine::Preferences::SetString(DataKeyName, record.ToJson());
}

void DailyBonusDataWrapper::ClearData() {
    // Emptied in place, not replaced, because TakeOfferedDay holds a reference to the record
    // across this call.
    DaysCompletedInfo::GetInstance().CompletedDaysData.clear();
    engine::Preferences::DeleteKey(DataKeyName);
}

std::string BonusDayString(const engine::LocalDateTime& now, bool checkTimeEveryDay) {
    if (!checkTimeEveryDay) return std::to_string(now.minute);
    char text[16];
    // Zero padding keeps each part at a fixed width: the seventh of March begins "03/07/".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.month, now.day, now.year);
    return text;
}

}  // namespace packages::screens::rewards

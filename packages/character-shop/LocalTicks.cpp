/*
 * Turns a local date and time into ticks counted from 0001-01-01, with no time zone applied.
 */
#include "packages/character-shop/LocalTicks.h"

#include <cmath>

namespace packages::character_shop {

namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromYearOne(int year, int month, int day) {
    // Years run from March, which puts the leap day last; January and February belong to the year
    // before.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t sinceMarchYearZero = static_cast<std::int64_t>(era) * 146097 + doe;
    // For 0001-01-01 the sum is 306, giving day 0.
    return sinceMarchYearZero - 306;  // 0000-03-01 to 0001-01-01
}

}  // namespace

std::uint64_t LocalTicks(const engine::LocalDateTime& t) {
    const std::int64_t days = DaysFromYearOne(t.year, t.month, t.day);
    const std::int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    const auto fraction = static_cast<std::int64_t>(std::floor(t.fraction * static_cast<double>(kTicksPerSecond)));
    // The date must not precede year one, or the negative seconds wrap in the unsigned cast.
    return static_cast<std::uint64_t>(seconds) * kTicksPerSecond + static_cast<std::uint64_t>(fraction);
}

}  // namespace packages::character_shop

/*
 * Packs a clock instant into one 64-bit stamp and reads a stamp back as local calendar time. The
 * low 62 bits hold the ticks and the top two tell the reader whether they are a UTC instant to
 * convert or a calendar time to take as it is.
 */
#include "packages/screens/missions/DateStamp.h"

#include <chrono>

namespace packages::screens::missions {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr std::int64_t kTickMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ULL;
// Must agree with kUnixEpochTicks: 719,162 days of 86,400 seconds at 10,000,000 ticks give exactly
// that value.
constexpr std::int64_t kDaysFrom1To1970 = 719'162;

}  // namespace

std::int64_t LocalStampOf(engine::WallClock::Instant instant) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
        instant.time_since_epoch());
    const std::int64_t ticks = (kUnixEpochTicks + sinceEpoch.count()) & kTickMask;
    // Bit 63 is the sign bit, so these stamps are negative numbers; mask them before comparing or
    // subtracting ticks.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

engine::LocalDateTime LocalDateOfStamp(std::int64_t stamp) {
    const std::int64_t ticks = stamp & kTickMask;
    // Shifting as unsigned keeps the sign from spreading: a stamp from LocalStampOf gives 2, a
    // plain one 0.
    const auto kind = static_cast<std::uint64_t>(stamp) >> 62;
    if (kind != 0) {
        const auto sinceEpoch = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>(ticks - kUnixEpochTicks);
        return engine::WallClock::ToLocal(
            engine::WallClock::Instant(std::chrono::duration_cast<engine::WallClock::Instant::duration>(sinceEpoch)));
    }
    // No kind: the ticks are the calendar time itself.
    const std::int64_t dayTicks = 86'400 * kTicksPerSecond;
    const std::int64_t days = ticks / dayTicks;
    const std::int64_t rest = ticks % dayTicks;
    // sys_days counts from 1970, hence the subtraction: a stamp of 0 becomes day -719,162, which
    // is 0001-01-01.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - kDaysFrom1To1970}}};
    engine::LocalDateTime local;
    local.year = static_cast<int>(date.year());
    local.month = static_cast<int>(static_cast<unsigned>(date.month()));
    local.day = static_cast<int>(static_cast<unsigned>(date.day()));
    const std::int64_t seconds = rest / kTicksPerSecond;
    local.hour = static_cast<int>(seconds / 3600);
    local.minute = static_cast<int>(seconds / 60 % 60);
    local.second = static_cast<int>(seconds % 60);
    local.fraction = static_cast<double>(rest % kTicksPerSecond) / kTicksPerSecond;
    return local;
}

}  // namespace packages::screens::missions

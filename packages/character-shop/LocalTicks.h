#pragma once
// The device's local time as 100-ns ticks since 1 January of year 1, the form the rewarded unlock's
// cooldown start is saved in.
#include <cstdint>

#include "engine/core/WallClock.h"

namespace packages::character_shop {

inline constexpr std::uint64_t kTicksPerSecond = 10'000'000;

std::uint64_t LocalTicks(const engine::LocalDateTime& local);
inline std::uint64_t LocalTicksNow() { return LocalTicks(engine::WallClock::LocalNow()); }

}  // namespace packages::character_shop

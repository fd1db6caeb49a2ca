#pragma once
// The saved form of a day's start: a signed 64-bit value holding 100 ns ticks since 0001-01-01
// of the UTC instant in bits 0-61, with bit 63 set to mark a local time. A value without the top
// bits is a plain calendar time (an authored 0 is 0001-01-01 00:00:00).
#include "engine/core/WallClock.h"

#include <cstdint>

namespace packages::screens::missions {

std::int64_t LocalStampOf(engine::WallClock::Instant instant);
// The stamp's local calendar time, by the zone's rules at its instant.
engine::LocalDateTime LocalDateOfStamp(std::int64_t stamp);

}  // namespace packages::screens::missions

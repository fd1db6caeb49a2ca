#pragma once
// The device's wall clock: the current instant and the local calendar of the time zone (TZ).
// Tests and the --now option set it; it then runs on from the set instant, or stays frozen when
// asked to. Main thread only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar time (month 1-12, day 1-31).
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double fraction = 0;  // of the second, [0, 1)

    bool SameDate(const LocalDateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
    double SecondsOfDay() const { return hour * 3600.0 + minute * 60.0 + second + fraction; }
};

class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;

    static Instant Now();
    static LocalDateTime LocalNow() { return ToLocal(Now()); }

    // Sets the current instant; the clock then runs on with real time unless `frozen`.
    static void Set(Instant now, bool frozen = false);
    // Sets the current local time in the current zone ("2026-03-05T23:59:59").
    static void SetLocal(const LocalDateTime& local, bool frozen = false);
    // Moves a frozen or running clock by `seconds`.
    static void Advance(double seconds);
    // Back to the system clock.
    static void Reset();

    // Sets the time zone by its TZ rule ("Europe/Berlin", "UTC", "CET-1CEST,M3.5.0,M10.5.0/3"); an
    // empty rule restores the zone the process started with.
    static void SetZone(const std::string& rule);

    static LocalDateTime ToLocal(Instant instant);
    // The instant of a local time; in a daylight-saving gap or overlap, as the C library resolves it.
    static Instant FromLocal(const LocalDateTime& local);

    // "YYYY-MM-DDTHH:MM:SS" (also with a space in place of the T).
    static std::optional<LocalDateTime> ParseLocal(std::string_view text);
};

}  // namespace engine

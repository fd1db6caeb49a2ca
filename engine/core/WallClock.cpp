/*
 * Gives the calendar time, either from the system clock or from an override that can stand still
 * or run on. A running override is a base instant plus the steady-clock time since it was set, so
 * adjustments of the system clock do not disturb it. Conversions to and from local time go through
 * the C library and its TZ setting, which SetZone changes for the whole process.
 */
#include "engine/core/WallClock.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
    bool set = false;
    bool frozen = false;
    WallClock::Instant base{};
    std::chrono::steady_clock::time_point setAt{};
    // These three keep the TZ value found at the first SetZone; hadZone tells an unset variable
    // from an empty one.
    bool zoneSaved = false;
    bool hadZone = false;
    std::string startZone;
};

ClockState& State() {
    static ClockState state;
    return state;
}

bool ParseInt(std::string_view text, int& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed, so "1x" fails although from_chars would accept the 1.
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

WallClock::Instant WallClock::Now() {
    const ClockState& state = State();
    if (!state.set) return std::chrono::system_clock::now();
    if (state.frozen) return state.base;
    return state.base + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::steady_clock::now() - state.setAt);
}

void WallClock::Set(Instant now, bool frozen) {
    ClockState& state = State();
    state.set = true;
    state.frozen = frozen;
    state.base = now;
    state.setAt = std::chrono::steady_clock::now();
}

void WallClock::SetLocal(const LocalDateTime& local, bool frozen) { Set(FromLocal(local), frozen); }

void WallClock::Advance(double seconds) {
    const auto step = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
    ClockState& state = State();
    const bool frozen = state.set ? state.frozen : false;
    // Rebasing on Now() keeps the time already run: a base of 100 s, 5 s elapsed and a step of 10
    // give a new base of 115 s. With no override yet, this starts a running one from the system
    // time.
    Set(Now() + step, frozen);
}

void WallClock::Reset() {
    ClockState& state = State();
    state.set = false;
    state.frozen = false;
}

void WallClock::SetZone(const std::string& rule) {
    ClockState& state = State();
    if (!state.zoneSaved) {
        const char* zone = std::getenv("TZ");
        state.hadZone = zone != nullptr;
        state.startZone = zone ? zone : "";
        state.zoneSaved = true;
    }
    // An empty rule puts back the starting zone, or removes TZ if there was none.
    if (!rule.empty()) {
        ::setenv("TZ", rule.c_str(), 1);
    } else if (state.hadZone) {
        ::setenv("TZ", state.startZone.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

LocalDateTime WallClock::ToLocal(Instant instant) {
    const auto sinceEpoch = instant.time_since_epoch();
    // Floor rather than truncation keeps the fraction from going negative before the epoch: -0.25
    // s becomes second -1 and fraction 0.75.
    auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t seconds = static_cast<std::time_t>(whole.count());
    std::tm parts{};
    ::localtime_r(&seconds, &parts);
    LocalDateTime local;
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.day = parts.tm_mday;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    local.second = parts.tm_sec;
    local.fraction = std::chrono::duration<double>(sinceEpoch - whole).count();
    return local;
}

WallClock::Instant WallClock::FromLocal(const LocalDateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - 1900;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    // A negative value lets mktime work out whether daylight saving applies at that time.
    parts.tm_isdst = -1;
    const std::time_t seconds = ::mktime(&parts);
    return Instant(std::chrono::seconds(seconds)) +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(local.fraction));
}

std::optional<LocalDateTime> WallClock::ParseLocal(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    LocalDateTime local;
    if (!ParseInt(text.substr(0, 4), local.year) || !ParseInt(text.substr(5, 2), local.month) ||
        !ParseInt(text.substr(8, 2), local.day) || !ParseInt(text.substr(11, 2), local.hour) ||
        !ParseInt(text.substr(14, 2), local.minute) || !ParseInt(text.substr(17, 2), local.second)) {
        return std::nullopt;
    }
    // February allows 29 here; the leap test below then drops it in common years such as 2100,
    // which divides by 100 but not by 400.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (local.year < 1970 || local.month < 1 || local.month > 12 || local.day < 1 ||
        local.day > kDays[local.month - 1] || local.hour > 23 || local.minute > 59 || local.second > 59) {
        return std::nullopt;
    }
    const bool leap = (local.year % 4 == 0 && local.year % 100 != 0) || local.year % 400 == 0;
    if (local.month == 2 && local.day == 29 && !leap) return std::nullopt;
    return local;
}

}  // namespace engine

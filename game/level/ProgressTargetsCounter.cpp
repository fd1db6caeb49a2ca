/*
 * Maps a 1-based level onto sprints whose last length repeats without end, and keeps the reached
 * sprint and the number of sprints passed in the preference store. Waking checks the lengths,
 * fetches the wrapper, moves the stored sprint forward to the one holding the current level, and
 * then raises the events. The readers work from the numbers left by that update, and
 * LevelsInSprint indexes the lengths unchecked, so waking has to come before them.
 */
#include "game/level/ProgressTargetsCounter.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::level {
namespace {
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
}

std::int64_t SprintMath::Start(const std::vector<int>& lengths, std::int64_t sprint) {
    const auto n = static_cast<std::int64_t>(lengths.size());
    std::int64_t start = 0;
    for (std::int64_t i = 0; i < std::min(sprint, n); ++i) start += lengths[static_cast<std::size_t>(i)];
    // Past the list each further sprint adds the last length. With lengths {3, 5}, sprint 2 starts
    // at 8 and sprint 4 at 8 + 2 * 5 = 18.
    if (sprint > n) start += (sprint - n) * lengths.back();
    return start;
}

std::int64_t SprintMath::SprintOf(const std::vector<int>& lengths, int level, std::int64_t from) {
    const auto n = static_cast<std::int64_t>(lengths.size());
    const std::int64_t index = std::max(level, 1) - 1;
    std::int64_t sprint = std::max<std::int64_t>(from, 0);
    // Through the authored list one sprint at a time, then in one step over the repeating last length.
    while (sprint < n - 1 && index >= Start(lengths, sprint + 1)) ++sprint;
    // With lengths {3, 5}, level 20 has index 19. The loop stops at sprint 1, which starts at 3,
    // and (19 - 3) / 5 = 3 more gives sprint 4. When `from` is already ahead of the level the
    // quotient is zero or negative and is dropped, so the sprint stays put.
    if (sprint >= n - 1) {
        const std::int64_t beyond = (index - Start(lengths, sprint)) / lengths.back();
        if (beyond > 0) sprint += beyond;
    }
    return std::min(sprint, kIntMax);
}

int SprintMath::Position(const std::vector<int>& lengths, int level, std::int64_t sprint) {
    const std::int64_t position = static_cast<std::int64_t>(std::max(level, 1) - 1) - Start(lengths, sprint);
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, kIntMax));
}

std::string SprintMath::Problem(const std::vector<int>& lengths) {
    if (lengths.empty()) return "no sprint lengths";
    for (const int length : lengths) {
        if (length <= 0) return "a sprint length of " + std::to_string(length) + " (every sprint needs a level)";
    }
    return {};
}

void ProgressTargetsCounter::Wake() {
    if (_woken) return;
    _woken = true;
    if (const std::string problem = SprintMath::Problem(_sprintLong); !problem.empty()) {
        // Unusable lengths would count forever or divide by zero: play on with one sprint of seven.
        engine::Log::Error("ProgressTargetsCounter: " + problem);
        _sprintLong = {7};
    }
    _wrapper = BaseWrapper();
    UpdateSprint();
    RaiseEvents();
}

int ProgressTargetsCounter::CurrentLevel() const { return _wrapper ? _wrapper->GetСurrentLevel() : 1; }

void ProgressTargetsCounter::UpdateSprint() {
    if (!_wrapper) return;
    _storedSprint = std::max(_wrapper->GetInt(SprintField, 0), 0);
    _sprintCount = std::max(_wrapper->GetInt(SprintCountField, 0), 0);
    const std::int64_t reached = SprintMath::SprintOf(_sprintLong, CurrentLevel(), _storedSprint);
    if (reached > _storedSprint) {
        // Sprints skipped in one go are all counted: from stored sprint 1 to reached 4 adds 3. The
        // sum is made in 64 bits and capped before it is narrowed to int.
        const std::int64_t passed = std::min<std::int64_t>(_sprintCount + (reached - _storedSprint), kIntMax);
        _sprintCount = static_cast<int>(passed);
        _storedSprint = static_cast<int>(reached);
        _wrapper->SetInt(SprintCountField, _sprintCount);
        _wrapper->SetInt(SprintField, _storedSprint);
    }
    // With three lengths, stored sprint 7 gives index 2, the entry that repeats.
    _sprint = std::min(_storedSprint, static_cast<int>(_sprintLong.size()) - 1);
}

void ProgressTargetsCounter::RaiseEvents() {
    const auto index = static_cast<std::size_t>(_sprint);
    // Raised on waking even without a wrapper, while the start event below needs the store to
    // remember that it has fired. The event lists may be shorter than the lengths, hence the
    // bounds checks.
    if (index < _sprintsTargetEvents.size()) _sprintsTargetEvents[index].Invoke();
    if (!_wrapper) return;
    // Keyed by the sprint's own number, so every sprint past the list starts once as well.
    const std::string startedKey = SprintStartedField + std::to_string(_storedSprint);
    if (_wrapper->GetInt(startedKey, 0) != 0) return;
    _wrapper->SetInt(startedKey, 1);
    if (index < _sprintsStartEvents.size()) _sprintsStartEvents[index].Invoke();
}

int ProgressTargetsCounter::LevelsInSprint() const { return _sprintLong[static_cast<std::size_t>(_sprint)]; }

int ProgressTargetsCounter::CurrentLevelInSprint() const {
    // The level is read afresh but the sprint is not, so a level that has since moved on could run
    // past the sprint; the cap stops it at the sprint's length.
    return std::min(SprintMath::Position(_sprintLong, CurrentLevel(), _storedSprint), LevelsInSprint());
}

bool ProgressTargetsCounter::ShowBar() const {
    const auto index = static_cast<std::size_t>(_sprint);
    return index < _showBar.size() && _showBar[index];
}

std::optional<engine::ui::Sprite> ProgressTargetsCounter::ImageAt(const std::vector<std::optional<engine::ui::Sprite>>& images) const {
    const auto index = static_cast<std::size_t>(_sprint);
    return index < images.size() ? images[index] : std::nullopt;
}

bool ProgressTargetsCounter::IsItLastLevelInSprint() const { return CurrentLevelInSprint() == LevelsInSprint() - 1; }

void ProgressTargetsCounter::NextSprint() {
    if (!_wrapper) return;
    // The new numbers go through the store because UpdateSprint reads both back from it. No events
    // are raised on this path.
    _wrapper->SetInt(SprintCountField, packages::screens::SaturatingAdd(_sprintCount, 1));
    _wrapper->SetInt(SprintField, packages::screens::SaturatingAdd(_storedSprint, 1));
    UpdateSprint();
}

}  // namespace game::level

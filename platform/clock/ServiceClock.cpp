/*
 * Holds callbacks with a due time and runs them from the frame's input stage. Post only appends to
 * _pending; OnInput moves what has come due into _due, sorts it and calls each one. Because the
 * calls walk _due, an answer may itself call Post, which grows only _pending.
 */
#include "platform/clock/ServiceClock.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

ServiceClock& ServiceClock::Get() {
    return engine::World::Require().Service<ServiceClock>();
}

void ServiceClock::Post(double delaySeconds, std::function<void()> answer) {
    // An answer posted while answers run waits at least for the next frame.
    const double due = _now + std::max(0.0, delaySeconds);
    _pending.push_back({due, _nextOrder++, std::move(answer)});
}

void ServiceClock::OnInput() {
    _now = engine::Time::UnscaledNow();
    if (_pending.empty()) return;
    const std::uint64_t postedBefore = _nextOrder;
    _due.clear();
    auto firstLater = std::stable_partition(_pending.begin(), _pending.end(), [&](const Pending& p) {
        return p.due <= _now + 1e-9 && p.order < postedBefore;
    });
    std::move(_pending.begin(), firstLater, std::back_inserter(_due));
    _pending.erase(_pending.begin(), firstLater);
    std::sort(_due.begin(), _due.end(), [](const Pending& a, const Pending& b) {
        // order breaks ties, since std::sort alone may swap answers with equal due times.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : _due) {
        // Caught per answer, so one that throws a std::exception doesn't stop the rest.
        try {
            p.answer();
        } catch (const std::exception& e) {
            engine::Log::Error(engine::Cat("A service answer failed: ", e.what()));
        }
    }
    _due.clear();
}

}  // namespace platform

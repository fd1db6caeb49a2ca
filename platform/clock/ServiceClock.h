#pragma once
// Delivers the stand-ins' answers on the main thread, a simulated time after the call that asked
// for them. Pumped at the input stage of every frame with unscaled time, so ads keep loading while
// the game is paused and headless runs stay deterministic. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace platform {

class ServiceClock final : public engine::Subsystem {
public:
    // The clock of the current world, added to it when it has none yet.
    static ServiceClock& Get();

    // Runs `answer` on the first frame at least `delaySeconds` of unscaled time from now, never
    // inside the call. Answers due on the same frame run in the order they were posted.
    void Post(double delaySeconds, std::function<void()> answer);

    double Now() const { return _now; }
    std::size_t PendingCount() const { return _pending.size(); }

    void OnInput() override;

private:
    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> answer;
    };
    std::vector<Pending> _pending;
    std::vector<Pending> _due;  // reused every frame
    std::uint64_t _nextOrder = 0;
    double _now = 0;
};

}  // namespace platform

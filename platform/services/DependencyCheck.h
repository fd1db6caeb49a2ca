#pragma once
// Stand-in for the platform-services SDK's dependency check. As on the phone, the check completes
// on a worker thread of its own and calls its continuation there, not on the main thread.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

class DependencyCheck final : public engine::Subsystem {
public:
    DependencyCheck() = default;
    DependencyCheck(const DependencyCheck&) = delete;
    DependencyCheck& operator=(const DependencyCheck&) = delete;
    ~DependencyCheck() override;
    // Opens the gate and waits for running checks, whose continuations may use other services.
    void OnWorldEnding() override;

    // The check of the current world, added to it when it has none yet.
    static DependencyCheck& Get();

    // Starts a check on a new worker thread, which calls `continuation` with the status.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);

    // Scripting: the status later checks report, and a gate that holds them until opened.
    void ScriptStatus(DependencyStatus status);
    void Hold();
    void Release();
    // Waits until every check started so far has run its continuation.
    void WaitForChecks();
    // Whether every continuation so far ran on a thread other than the caller's of Get().
    bool RanOffMainThread() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _gateChanged;
    bool _held = false;
    bool _offMainThread = true;
    DependencyStatus _status = DependencyStatus::Available;
    const std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<std::thread> _checks;
};

}  // namespace platform

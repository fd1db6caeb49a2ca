/*
 * Runs each dependency check on its own thread, which waits at a gate, reads the scripted status
 * and calls the continuation. Hold closes the gate and Release opens it for all waiting threads.
 * One mutex guards the gate, the status and the thread list. At the end of the world the gate is
 * opened before the threads are joined.
 */
#include "platform/services/DependencyCheck.h"

#include <memory>

#include "engine/core/Log.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"PlatformServices"};
}  // namespace

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

DependencyCheck& DependencyCheck::Get() {
    return engine::World::Require().Service<DependencyCheck>();
}

// Repeating the call is harmless once the threads are joined, and it is needed otherwise:
// destroying a joinable std::thread terminates the program.
DependencyCheck::~DependencyCheck() { OnWorldEnding(); }

void DependencyCheck::OnWorldEnding() {
    // Must come before the wait, as a check stuck at a closed gate would never finish and the join
    // would hang.
    Release();
    WaitForChecks();
}

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    kLog.Info("CheckAndFixDependenciesAsync");
    std::lock_guard lock(_mutex);
    _checks.emplace_back([this, continuation = std::move(continuation)] {
        DependencyStatus status;
        {
            std::unique_lock gate(_mutex);
            _gateChanged.wait(gate, [this] { return !_held; });
            // Read after the gate opens, so a status scripted while checks are held is the one
            // they report.
            status = _status;
            if (std::this_thread::get_id() == _mainThread) _offMainThread = false;
        }
        // Called with the mutex released, so a continuation can use ScriptStatus or Hold without
        // deadlocking.
        if (continuation) continuation(status);
    });
}

void DependencyCheck::ScriptStatus(DependencyStatus status) {
    std::lock_guard lock(_mutex);
    _status = status;
}

void DependencyCheck::Hold() {
    std::lock_guard lock(_mutex);
    _held = true;
}

void DependencyCheck::Release() {
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    _gateChanged.notify_all();
}

void DependencyCheck::WaitForChecks() {
    std::vector<std::thread> checks;
    {
        std::lock_guard lock(_mutex);
        // The threads are taken out under the lock but joined without it, because each worker
        // needs the same mutex to pass the gate.
        checks.swap(_checks);
    }
    for (auto& check : checks) {
        if (check.joinable()) check.join();
    }
}

bool DependencyCheck::RanOffMainThread() const {
    std::lock_guard lock(_mutex);
    return _offMainThread;
}

}  // namespace platform

/*
 * Stores the collection switch, user properties and events behind one mutex, so worker threads and
 * the main thread can both report. Writers change the state under the lock and log after leaving
 * it. Readers return copies, which stay valid while other threads keep writing.
 */
#include "platform/services/analytics/PlatformServicesAnalytics.h"

#include "engine/core/Log.h"
#include "platform/service-log/ServiceLog.h"

namespace platform {

namespace {
constexpr ServiceLog kLog{"PlatformServices"};
}  // namespace

PlatformServicesAnalytics& PlatformServicesAnalytics::Get() { return engine::World::Require().Service<PlatformServicesAnalytics>(); }

void PlatformServicesAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    {
        // The inner scope ends the lock before the log call, so other threads don't wait on
        // logging.
        std::lock_guard lock(_mutex);
        _collectionEnabled = enabled;
    }
    kLog.Info("SetAnalyticsCollectionEnabled(", enabled ? "true" : "false", ")");
}

void PlatformServicesAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    {
        std::lock_guard lock(_mutex);
        _userProperties.insert_or_assign(std::string(name), std::string(value));
    }
    kLog.Info("SetUserProperty(", name, ", ", value, ")");
}

void PlatformServicesAnalytics::LogEvent(std::string_view name, std::span<const PlatformParameter> parameters) {
    {
        std::lock_guard lock(_mutex);
        // The span doesn't own its parameters, so they are copied into the event. Events are
        // recorded whether or not collection is enabled.
        _events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    kLog.Info("LogEvent(", name, ", ", parameters.size(), " parameters)");
}

bool PlatformServicesAnalytics::CollectionEnabled() const {
    std::lock_guard lock(_mutex);
    return _collectionEnabled;
}

std::vector<PlatformEvent> PlatformServicesAnalytics::Events() const {
    std::lock_guard lock(_mutex);
    return _events;
}

std::map<std::string, std::string> PlatformServicesAnalytics::UserProperties() const {
    std::lock_guard lock(_mutex);
    return _userProperties;
}

void PlatformServicesAnalytics::Reset() {
    // Fields are cleared one by one under the lock, since the std::mutex member rules out
    // assigning a fresh object.
    std::lock_guard lock(_mutex);
    _collectionEnabled = false;
    _events.clear();
    _userProperties.clear();
}

}  // namespace platform

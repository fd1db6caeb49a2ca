#pragma once
// Stand-in for the analytics of the platform-services SDK: collection switch, events with text
// parameters and user properties. Safe to call from any thread (the dependency check's continuation
// sets user properties from a worker thread); it records what it received so tests can look.
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace platform {

struct PlatformParameter {
    std::string name;
    std::string value;
    bool operator==(const PlatformParameter&) const = default;
};

struct PlatformEvent {
    std::string name;
    std::vector<PlatformParameter> parameters;
    bool operator==(const PlatformEvent&) const = default;
};

class PlatformServicesAnalytics final : public engine::Subsystem {
public:
    // The service of the current world, added to it when it has none yet.
    static PlatformServicesAnalytics& Get();

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(std::string_view name, std::string_view value);
    void LogEvent(std::string_view name, std::span<const PlatformParameter> parameters);

    // What the service received, for tests and diagnostics.
    bool CollectionEnabled() const;
    std::vector<PlatformEvent> Events() const;
    std::map<std::string, std::string> UserProperties() const;
    // Forgets everything received; tests start from here.
    void Reset();

private:
    mutable std::mutex _mutex;
    bool _collectionEnabled = false;
    std::vector<PlatformEvent> _events;
    std::map<std::string, std::string> _userProperties;
};

}  // namespace platform

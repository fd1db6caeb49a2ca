/*
 * Each call first checks that the services are up, then normalises names and passes the result to
 * the platform service. LogEvent builds two parallel lists from the same parameters, one for the
 * service and one for the journal, so the journal shows what was sent and not what the caller
 * passed.
 */
#include "packages/analytics/PlatformAnalytics.h"

#include <charconv>
#include <type_traits>
#include <vector>

#include "packages/analytics/AnalyticsJournal.h"
#include "packages/analytics/PlatformAnalyticsExtensions.h"
#include "platform/services/analytics/PlatformServicesAnalytics.h"

namespace packages::analytics {
namespace {

template <typename Number>
std::string NumberText(Number value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the range up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PlatformAnalytics::ValueToText(const platform::AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "no-value";
            } else if constexpr (std::is_same_v<T, bool>) {
                // bool needs its own branch because to_chars rejects it.
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                std::string text = "[";
                // The separator goes before each element but the first: {"a", "b"} becomes "[a,
                // b]" and an empty list "[]".
                for (std::size_t i = 0; i < v.size(); ++i) text += (i ? ", " : "") + v[i];
                return text + "]";
            } else {
                return NumberText(v);
            }
        },
        value);
}

// Asked anew on every call, so forwarding starts as soon as the services report ready. A null
// reference counts as not ready.
bool PlatformAnalytics::Ready() const {
    const auto* availability = _servicesAvailability.Get();
    return availability && availability->ServicesInitialized();
}

void PlatformAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (!Ready()) return;
    platform::PlatformServicesAnalytics::Get().SetUserProperty(
        PlatformAnalyticsExtensions::NormalizeUserPropertyKeyName(key), value);
}

void PlatformAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
    SetUserProperty(key, value);
}

void PlatformAnalytics::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    // An event dropped here leaves no journal entry either.
    if (!Ready()) return;
    std::vector<platform::PlatformParameter> sent(parameters.size());
    platform::AnalyticsParameters journal;
    journal.reserve(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        std::string name = PlatformAnalyticsExtensions::NormalizeEventKeyName(parameters[i].name);
        // Compared after normalising, so "Value" and " value " are renamed as well.
        if (name == "value") name = "param_value";
        sent[i] = {name, ValueToText(parameters[i].value)};
        // The name is moved only now, after the line above has copied it into sent.
        journal.push_back({std::move(name), sent[i].value});
    }
    const std::string name = PlatformAnalyticsExtensions::NormalizeEventKeyName(eventName);
    platform::PlatformServicesAnalytics::Get().LogEvent(name, sent);
    AnalyticsJournal::Append(BackendName, name, journal);
}

}  // namespace packages::analytics

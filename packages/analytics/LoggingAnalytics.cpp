/*
 * Turns each call into one log line, or into nothing at all when the flag given at construction is
 * false.
 */
#include "packages/analytics/LoggingAnalytics.h"

#include "engine/core/Log.h"
#include "packages/analytics/AnalyticsJournal.h"

namespace packages::analytics {

void LoggingAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    if (!_enabled) return;
    engine::Log::Info(engine::Cat("[Analytics Manager]: SetUserProperty: (", key, ", ", value, ")"));
}

void LoggingAnalytics::SetOnceUserProperty(const std::string& key, const std::string& value) {
    if (!_enabled) return;
    engine::Log::Info(engine::Cat("[Analytics Manager]: SetOnceUserProperty: (", key, ", ", value, ")"));
}

void LoggingAnalytics::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (!_enabled) return;
    engine::Log::Info(engine::Cat("[Analytics Manager]: ", eventName));
    // The log line carries only the event name; the parameters are kept in the journal entry. Both
    // sit behind the flag, so switching logs off also stops this back-end's journal entries.
    AnalyticsJournal::Append(BackendName, eventName, parameters);
}

}  // namespace packages::analytics

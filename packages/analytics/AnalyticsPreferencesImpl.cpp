/*
 * Both counters share one read, add and save helper and differ only in their key.
 */
#include "packages/analytics/AnalyticsPreferences.h"

#include "engine/storage/Preferences.h"

namespace packages::analytics {
namespace {

int Increment(const char* key) {
    // A key never stored reads as 0, so the first call returns 1.
    const int count = engine::Preferences::GetInt(key, 0) + 1;
    engine::Preferences::SetInt(key, count);
    engine::Preferences::Save();
    return count;
}

}  // namespace

int AnalyticsPreferencesImpl::InterstitialShown() { return Increment(InterstitialAdShownPrefKey); }

int AnalyticsPreferencesImpl::RewardedShown() { return Increment(RewardedAdShownPrefKey); }

}  // namespace packages::analytics

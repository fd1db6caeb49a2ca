/*
 * Keeps the player's progress and settings as integers in the preference store. Reads go through
 * ReadInt, which replaces unusable values with a usable one and reports them, while changes to
 * amounts read the stored value, add to it with saturation and write it back. Several setters for
 * amounts therefore take a difference, not a new total. Only SetCurrencyAndNextLevel also calls
 * Save.
 */
#include "packages/screens/BaseGameWrapper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

#include "engine/audio/AudioListener.h"
#include "engine/storage/Preferences.h"
#include "packages/screens/LunavexBasePersistentFields.h"

namespace packages::screens {
namespace {
using Keys = LunavexBasePersistentFields;
using engine::Preferences;

// Each key's fault is logged once per run: a read in every frame must not flood the log.
void ReportOnce(std::string_view key, const std::string& message) {
    // The set is shared by all callers, so the lock covers both the lookup and the logging. Only
    // the key is remembered: a second, different fault of the same key stays silent.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    const std::lock_guard lock(mutex);
    if (reported.emplace(key).second) engine::Log::Error(message);
}

// A stored value that cannot be used reads as the default, and says so, rather than silently
// dropping the player's progress.
int ReadInt(std::string_view key, int fallback, int lowest = std::numeric_limits<int>::min()) {
    using Stored = engine::PreferenceStore::Stored;
    const engine::PreferenceStore::IntRead read = Preferences::ReadInt(key);
    // A missing key is normal before the first write, so it gives the fallback without a report.
    switch (read.stored) {
        case Stored::Missing: return fallback;
        case Stored::OtherKind:
            ReportOnce(key, engine::Cat("Game state \"", key, "\" holds another kind of value than a whole number; reading ", fallback));
            return fallback;
        case Stored::OutOfRange:
            ReportOnce(key, engine::Cat("Game state \"", key, "\" holds a number outside the 32-bit range; reading ", fallback));
            return fallback;
        case Stored::Value: break;
    }
    // A value that is too low is raised to the limit, not replaced by the fallback. The stored
    // value itself is not corrected.
    if (read.value < lowest) {
        ReportOnce(key, engine::Cat("Game state \"", key, "\" is ", read.value, ", below ", lowest, "; reading ", lowest));
        return lowest;
    }
    return read.value;
}

// Any nonzero number counts as true, unlike GetBool, which accepts only 1.
bool Flag(const char* key, int fallback) { return ReadInt(key, fallback) != 0; }
void SetFlag(const char* key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }
}  // namespace

// The product of two 32-bit numbers fits in 64 bits, so clamping afterwards is exact: 100000 *
// 100000 gives 2147483647 rather than a wrapped number.
int SaturatingMultiply(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int BaseGameWrapper::GetCurrencyAmount() { return ReadInt(Keys::CurrencyAmount, 0); }
// Levels count from 1: a stored 0 or less would ask for a composition before the first.
int BaseGameWrapper::GetСurrentLevel() { return ReadInt(Keys::СurrentLevel, 1, 1); }

// Adds Delta to the stored amount: with 100 stored, -30 leaves 70.
void BaseGameWrapper::SetCurrencyAmount(int Delta) {
    Preferences::SetInt(Keys::CurrencyAmount, SaturatingAdd(GetCurrencyAmount(), Delta));
}

void BaseGameWrapper::SetNextLevel() { Preferences::SetInt(Keys::СurrentLevel, SaturatingAdd(GetСurrentLevel(), 1)); }

// Both new values are computed before anything is written, and one SetInts call passes them on
// together, so the reward and the level step are not stored by separate calls.
void BaseGameWrapper::SetCurrencyAndNextLevel(int Delta) {
    Preferences::SetInts({{Keys::CurrencyAmount, SaturatingAdd(GetCurrencyAmount(), Delta)},
                          {Keys::СurrentLevel, SaturatingAdd(GetСurrentLevel(), 1)}});
    Preferences::Save();
}

void BaseGameWrapper::SetLevel(int levelNumber) {
    if (levelNumber > 0) Preferences::SetInt(Keys::СurrentLevel, levelNumber);
}

void BaseGameWrapper::SetRateUsClicked() { Preferences::SetInt(Keys::RateUsClicked, 1); }
bool BaseGameWrapper::IsRateUsClicked() { return Flag(Keys::RateUsClicked, 0); }
// Clears the flag despite its name: a missing key reads as 1, a first launch, and the 0 written
// here ends that state.
void BaseGameWrapper::SetFirstLaunch() { Preferences::SetInt(Keys::FirstLaunch, 0); }
bool BaseGameWrapper::IsFirstLaunch() { return Flag(Keys::FirstLaunch, 1); }
void BaseGameWrapper::SignGDPR(bool sign) { SetFlag(Keys::GDPRSigned, sign); }
bool BaseGameWrapper::IsGDPRSigned() { return Flag(Keys::GDPRSigned, 0); }

// Changes the volume at once and stores the choice, which AudioListenerController applies again at
// its next start.
void BaseGameWrapper::SetSoundSettings(bool soundEnable) {
    engine::AudioListener::SetVolume(soundEnable ? 1.0f : 0.0f);
    SetFlag(Keys::SettingsSound, soundEnable);
}
bool BaseGameWrapper::GetSoundSettings() { return Flag(Keys::SettingsSound, 1); }
void BaseGameWrapper::SetHapticSettings(bool hapticEnable) { SetFlag(Keys::SettingsHaptic, hapticEnable); }
bool BaseGameWrapper::GetHapticSettings() { return Flag(Keys::SettingsHaptic, 1); }

void BaseGameWrapper::SetInt(const std::string& name, int value) { Preferences::SetInt(name, value); }
int BaseGameWrapper::GetInt(const std::string& name, int baseValue) { return ReadInt(name, baseValue); }
void BaseGameWrapper::SetBool(const std::string& name, bool value) { Preferences::SetInt(name, value ? 1 : 0); }
// Only a stored 1 is true, so a 2 written through SetInt under the same name reads as false here.
bool BaseGameWrapper::GetBool(const std::string& name, bool baseValue) {
    return ReadInt(name, baseValue ? 1 : 0) == 1;
}

int BaseGameWrapper::GetChestRoomKeysAmount() { return ReadInt(Keys::ChestRoomKeys, 0); }
// Adds delta and caps the total: 2 keys plus 5 are stored as 3. There is a cap only at the top.
void BaseGameWrapper::SetChestRoomKeysAmount(int delta) {
    Preferences::SetInt(Keys::ChestRoomKeys, std::min(SaturatingAdd(GetChestRoomKeysAmount(), delta), kMaxChestRoomKeys));
}

int BaseGameWrapper::GetChestBoxProgress() { return ReadInt(Keys::ChestBoxProgress, 0); }
// Going past the maximum starts over at 0 and drops the excess: 90 plus 9 stores 99, but 90 plus
// 15 stores 0, not 5.
void BaseGameWrapper::SetChestBoxProgress(int delta) {
    const int sum = SaturatingAdd(GetChestBoxProgress(), delta);
    Preferences::SetInt(Keys::ChestBoxProgress, sum <= kMaxChestBoxProgress ? sum : 0);
}

}  // namespace packages::screens

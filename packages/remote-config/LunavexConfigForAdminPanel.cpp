/*
 * Generates, for each property, a getter that lets a stored preference replace the live value and
 * a setter that stores one. The C++ type of the property picks the matching Override and Store
 * overload, so both sides agree on the stored form.
 */
#include "packages/remote-config/LunavexConfigForAdminPanel.h"

#include "engine/storage/Preferences.h"

namespace packages::remoteconfig {

namespace {
std::int32_t Override(const char* key, std::int32_t live) { return engine::Preferences::GetInt(key, live); }
float Override(const char* key, float live) { return engine::Preferences::GetFloat(key, live); }
// Flags are kept as integers and only 1 reads as true. With a live value of true and nothing
// stored, the fallback 1 gives true; a stored 0 then turns it off.
bool Override(const char* key, bool live) { return engine::Preferences::GetInt(key, live ? 1 : 0) == 1; }
std::string Override(const char* key, const std::string& live) { return engine::Preferences::GetString(key, live); }

void Store(const char* key, std::int32_t value) { engine::Preferences::SetInt(key, value); }
void Store(const char* key, float value) { engine::Preferences::SetFloat(key, value); }
void Store(const char* key, bool value) { engine::Preferences::SetInt(key, value ? 1 : 0); }
void Store(const char* key, const std::string& value) { engine::Preferences::SetString(key, value); }
}  // namespace

// The live value is an argument of Override, so it is read even when a stored value wins.
#define LUNAVEX_DEFINE_OVERRIDE(property, kind, key, fallback)                                  \
    detail::kind##Type LunavexConfigForAdminPanel::property() const {                        \
        return Override(LunavexConfigValues::key, _remoteConfigPresenter->property());       \
    }                                                                                        \
    void LunavexConfigForAdminPanel::property(const detail::kind##Type& value) {             \
        Store(LunavexConfigValues::key, value);                                              \
    }
LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_DEFINE_OVERRIDE)
#undef LUNAVEX_DEFINE_OVERRIDE

}  // namespace packages::remoteconfig

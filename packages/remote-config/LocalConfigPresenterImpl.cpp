/*
 * Fills one field per property from the table of defaults at construction, while lookups by key go
 * back to that table on each call.
 */
#include "packages/remote-config/LocalConfigPresenterImpl.h"

#include "packages/remote-config/DefaultConfigValues.h"

namespace packages::remoteconfig {

// Copies every default into a field of its own.
LocalConfigPresenterImpl::LocalConfigPresenterImpl() {
// Find's result is dereferenced unchecked, so each listed key needs an entry in the table, of the
// type its kind names.
#define LUNAVEX_LOCAL_INIT(property, kind, key, fallback) \
    _##property = std::get<detail::kind##Type>(*DefaultConfigValues::Find(LunavexConfigValues::key));
    LUNAVEX_CONFIG_PROPERTIES(LUNAVEX_LOCAL_INIT)
#undef LUNAVEX_LOCAL_INIT
}

std::vector<std::string> LocalConfigPresenterImpl::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : DefaultConfigValues::Defaults()) keys.push_back(key);
    return keys;
}

std::string LocalConfigPresenterImpl::Value(const std::string& key) const {
    return DefaultConfigValues::AsValue(key).StringValue();
}

}  // namespace packages::remoteconfig

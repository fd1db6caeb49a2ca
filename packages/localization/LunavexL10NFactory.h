#pragma once
// Hands out the screen-text table of the device language, one per system-language name.
#include "packages/localization/ILocalizedUI.h"

#include <map>
#include <memory>
#include <string>

namespace packages::localization {

class LunavexL10NFactory {
public:
    // Never fails: a language outside the eleven gives the English texts. The table is owned by the
    // factory; callers take it where they need it and do not keep it.
    static const ILocalizedUI& Create();

    // System-language name (exact) -> the table made for it. Only grows.
    static std::map<std::string, std::unique_ptr<const ILocalizedUI>>& Cached();
};

}  // namespace packages::localization

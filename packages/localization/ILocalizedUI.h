#pragma once
// The screen texts of one language. Every text is the same string on every call.
#include "packages/localization/UiTextKeys.h"

#include <string>

namespace packages::localization {

class ILocalizedUI {
public:
    virtual ~ILocalizedUI() = default;

#define LUNAVEX_DECLARE_TEXT(key) virtual const std::string& key() const = 0;
    LUNAVEX_UI_TEXT_KEYS(LUNAVEX_DECLARE_TEXT)
#undef LUNAVEX_DECLARE_TEXT
};

}  // namespace packages::localization

#pragma once
// The screen texts of one language, read from that language's text file once per process.
// The texts are final: the game table of the same language derives from its screen table and
// only adds the game's texts.
#include "packages/localization/ILocalizedUI.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace packages::localization {

enum class UiKey : std::size_t {
#define LUNAVEX_KEY_ENUM(key) key,
    LUNAVEX_UI_TEXT_KEYS(LUNAVEX_KEY_ENUM)
#undef LUNAVEX_KEY_ENUM
    Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(UiKey::Count)> kUiKeyNames{
#define LUNAVEX_KEY_NAME(key) #key,
    LUNAVEX_UI_TEXT_KEYS(LUNAVEX_KEY_NAME)
#undef LUNAVEX_KEY_NAME
};

class UiTextTable : public virtual ILocalizedUI {
public:
#define LUNAVEX_DEFINE_TEXT(key) \
    const std::string& key() const final { return _texts[static_cast<std::size_t>(UiKey::key)]; }
    LUNAVEX_UI_TEXT_KEYS(LUNAVEX_DEFINE_TEXT)
#undef LUNAVEX_DEFINE_TEXT

    // The language's file name ("English", "Thai", ...).
    const std::string& Language() const { return _language; }

protected:
    explicit UiTextTable(std::string_view language);

private:
    std::string _language;
    const std::vector<std::string>& _texts;  // process-wide, read once per language
};

}  // namespace packages::localization

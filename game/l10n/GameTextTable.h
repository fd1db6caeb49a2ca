#pragma once
// The game's texts of one language, read from the same text file as its screen texts.
#include "game/l10n/ILocalizedGame.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game::l10n {

enum class GameKey : std::size_t {
#define LUNAVEX_KEY_ENUM(key) key,
    LUNAVEX_GAME_TEXT_KEYS(LUNAVEX_KEY_ENUM)
#undef LUNAVEX_KEY_ENUM
    Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(GameKey::Count)> kGameKeyNames{
#define LUNAVEX_KEY_NAME(key) #key,
    LUNAVEX_GAME_TEXT_KEYS(LUNAVEX_KEY_NAME)
#undef LUNAVEX_KEY_NAME
};

class GameTextTable : public virtual ILocalizedGame {
public:
#define LUNAVEX_DEFINE_TEXT(key) \
    const std::string& key() const final { return _texts[static_cast<std::size_t>(GameKey::key)]; }
    LUNAVEX_GAME_TEXT_KEYS(LUNAVEX_DEFINE_TEXT)
#undef LUNAVEX_DEFINE_TEXT

protected:
    explicit GameTextTable(std::string_view language);

private:
    const std::vector<std::string>& _texts;  // process-wide, read once per language
};

}  // namespace game::l10n

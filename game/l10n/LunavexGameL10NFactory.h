#pragma once
// Hands out the game-text table of the device language, with a cache of its own.
#include "game/l10n/ILocalizedGame.h"

#include <map>
#include <memory>
#include <string>

namespace game::l10n {

class LunavexGameL10NFactory {
public:
    // Never fails: a language outside the eleven gives the English game texts.
    static const ILocalizedGame& Create();

    // System-language name (exact) -> the game table made for it. Separate from the screen
    // factory's cache, so the two hand out different objects for one language.
    static std::map<std::string, std::unique_ptr<const ILocalizedGame>>& Cached();

    // Whether `table` is the Chinese one: the consent gate, the bonus calendar's day text and the
    // consent terms text ask this.
    static bool IsChinese(const packages::localization::ILocalizedUI& table);
};

}  // namespace game::l10n

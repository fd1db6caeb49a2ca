/*
 * Ties a table to its language's loaded texts, requested by key names in GameKey order.
 */
#include "game/l10n/GameTextTable.h"

#include "packages/localization/TextTableFile.h"

namespace game::l10n {

GameTextTable::GameTextTable(std::string_view language)
    : _texts(packages::localization::LoadedTexts(language, kGameKeyNames, "game texts")) {}

}  // namespace game::l10n

/*
 * Binds each table by reference to the shared texts LoadedTexts keeps for its language.
 */
#include "packages/localization/UiTextTable.h"

#include "packages/localization/TextTableFile.h"

namespace packages::localization {

UiTextTable::UiTextTable(std::string_view language)
    : _language(language), _texts(LoadedTexts(language, kUiKeyNames, "screen texts")) {}

}  // namespace packages::localization

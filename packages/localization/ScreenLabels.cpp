#include "packages/localization/ScreenLabels.h"

#include "packages/localization/TextTableFile.h"
#include "packages/localization/UiTextTable.h"

namespace packages::localization {

const std::string& ScreenLabel(const ILocalizedUI& table, LabelKey key) {
    const auto* file = dynamic_cast<const UiTextTable*>(&table);
    const std::string_view language = file != nullptr ? std::string_view(file->Language()) : std::string_view("English");
    return LoadedTexts(language, kLabelKeyNames, "screen labels")[static_cast<std::size_t>(key)];
}

}  // namespace packages::localization

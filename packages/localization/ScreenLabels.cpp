/*
 * Looks up short labels in the language of a given screen table, and turns label names from data
 * back into keys.
 */
#include "packages/localization/ScreenLabels.h"

#include "packages/localization/TextTableFile.h"
#include "packages/localization/UiTextTable.h"

namespace packages::localization {

// The key indexes the texts directly, so it must be a real label, never Count.
const std::string& ScreenLabel(const ILocalizedUI& table, LabelKey key) {
    const auto* file = dynamic_cast<const UiTextTable*>(&table);
    const std::string_view language = file != nullptr ? std::string_view(file->Language()) : std::string_view("English");
    return LoadedTexts(language, kLabelKeyNames, "screen labels")[static_cast<std::size_t>(key)];
}

std::optional<LabelKey> LabelKeyNamed(std::string_view name) {
    for (std::size_t k = 0; k < kLabelKeyNames.size(); ++k) {
        if (kLabelKeyNames[k] == name) return static_cast<LabelKey>(k);
    }
    return std::nullopt;
}

}  // namespace packages::localization

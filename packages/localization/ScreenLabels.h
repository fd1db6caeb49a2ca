#pragma once
// Short screen labels beyond the screen and game tables (ad marks, tab and group names, shop notices),
// kept in the same per-language files after the game texts, so a translator edits them in one place.
#include "packages/localization/ILocalizedUI.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#define LUNAVEX_SCREEN_LABEL_KEYS(X)                                                                         \
    X(TryAgain) X(Ad) X(NoVideo) X(Hats) X(Heads) X(Bodies) X(Common) X(Rare) X(Epic) X(AllOwned) X(Equipped) \
    X(InTheThirdCase) X(OpenTheCases) X(TapABladeToTakeIt) X(NotEnoughDiamonds) X(WatchAVideoAndTakeIt)       \
    X(LocationCompleted) X(ChestBox) X(TapAChestToOpenIt) X(NextDay) X(GetMore) X(CommonBlades) X(RareBlades)   \
    X(EpicBlades) X(Exclusive) X(Diamonds) X(Back)

namespace packages::localization {

enum class LabelKey : std::size_t {
#define LUNAVEX_KEY_ENUM(key) key,
    LUNAVEX_SCREEN_LABEL_KEYS(LUNAVEX_KEY_ENUM)
#undef LUNAVEX_KEY_ENUM
    Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(LabelKey::Count)> kLabelKeyNames{
#define LUNAVEX_KEY_NAME(key) #key,
    LUNAVEX_SCREEN_LABEL_KEYS(LUNAVEX_KEY_NAME)
#undef LUNAVEX_KEY_NAME
};

// The label in the language of `table` (English for a table that is not one of the eleven).
const std::string& ScreenLabel(const ILocalizedUI& table, LabelKey key);

// The label of a key name ("Hats"), for data that names its label; none for a name that is not a label.
std::optional<LabelKey> LabelKeyNamed(std::string_view name);

}  // namespace packages::localization

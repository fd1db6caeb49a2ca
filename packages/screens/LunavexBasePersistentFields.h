#pragma once
// The preference keys of the game state; every value is a 32-bit integer.

namespace packages::screens {

struct LunavexBasePersistentFields {
    // The first letter is a Cyrillic capital Es (U+0421), as the game has always spelled it.
    static constexpr const char* СurrentLevel = "Level";
    static constexpr const char* ChestRoomKeys = "ChestRoomKeys";
    static constexpr const char* ChestBoxProgress = "ChestBoxProgress";
    static constexpr const char* CurrencyAmount = "Currency";
    static constexpr const char* GDPRSigned = "GDPRSigned";
    static constexpr const char* FirstLaunch = "FirstLaunch";
    static constexpr const char* RateUsClicked = "RateUsClicked";
    static constexpr const char* SettingsSound = "SettingsSound";
    static constexpr const char* SettingsHaptic = "SettingsHaptic";
};

}  // namespace packages::screens

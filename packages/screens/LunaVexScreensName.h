/*
 * String keys that tie the code to the authored scene. At Start the screens manager looks up a
 * root for each name but Loading and treats a missing one as fatal, so a root renamed in the scene
 * must be renamed here too.
 */
#pragma once
// The names of the screen roots under "LunavexScreens".

namespace packages::screens {

struct LunaVexScreensName {
    static constexpr const char* ReusableUI = "ReusableUI";
    static constexpr const char* Start = "StartScreen";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* Game = "GameScreen";
    static constexpr const char* Pause = "PauseScreen";
    static constexpr const char* Fail = "FailScreen";
    static constexpr const char* Final = "FinalScreen";
    static constexpr const char* RateUs = "RateUs";
    static constexpr const char* Shop = "ShopScreen";
    static constexpr const char* ChestRoom = "ChestRoomScreen";
    static constexpr const char* ChestBox = "ChestBoxScreen";
    static constexpr const char* DailyMissions = "DailyMissions";
    static constexpr const char* NativeShop = "NativeShopScreen";
    static constexpr const char* VipLevel = "VipLevelScreen";
    // The manager does not look this root up, so its absence goes unreported.
    static constexpr const char* Loading = "LoadingScreen";
};

}  // namespace packages::screens

/*
 * Holds the display text of each event as a compile-time constant. ProductAnalytics and
 * LoggingAnalytics use a name exactly as given, while PlatformAnalytics normalises it, so "Level
 * Finished" arrives there as "level_finished". Changing a text therefore changes the event's name
 * in every back-end, and anything that matches on the old name stops matching. The names also stay
 * distinct after lower-casing, which a new one must keep up.
 */
#pragma once
// The analytics event names, one per operation of IAnalytics.

namespace packages::analytics {

struct Events {
    // Static constexpr members are implicitly inline since C++17, so this header can be included
    // in many sources without a separate definition.
    static constexpr const char* LevelFinished = "Level Finished";
    static constexpr const char* LevelAchieved = "Level Achieved";
    static constexpr const char* LevelStarted = "Level Started";
    static constexpr const char* LevelFailed = "Level Failed";
    static constexpr const char* LevelRestarted = "Level Restarted";
    static constexpr const char* LevelPaused = "Level Paused";
    static constexpr const char* RewardedLevelSkipClicked = "Rewarded Level Skip Clicked";
    static constexpr const char* RewardedLevelSkipped = "Rewarded Level Skipped";
    static constexpr const char* RewardedRestartClicked = "Rewarded Restart Clicked";
    static constexpr const char* RewardedLevelRestarted = "Rewarded Level Restarted";
    static constexpr const char* IncreaseRewardClicked = "Increase Reward Clicked";
    static constexpr const char* RewardIncreased = "Reward Increased";
    static constexpr const char* SoundChanged = "Sound Changed";
    static constexpr const char* VibrationChanged = "Vibration Changed";
    static constexpr const char* InterstitialShown = "Interstitial Shown";
    static constexpr const char* RewardedShown = "Rewarded Shown";
    static constexpr const char* BannerClicked = "Banner Clicked";
    static constexpr const char* InterstitialClicked = "Interstitial Clicked";
    static constexpr const char* RewardedClicked = "Rewarded Clicked";
    static constexpr const char* FirstLaunch = "First Launch";
    static constexpr const char* SettingsClicked = "Settings Clicked";
    static constexpr const char* ShopClicked = "Shop Clicked";
    // "RateUs" is written as one word in these three names, so the platform form is "rateus_shown"
    // and not "rate_us_shown".
    static constexpr const char* RateUsShown = "RateUs Shown";
    static constexpr const char* RateUsNo = "RateUs No";
    static constexpr const char* RateUsYes = "RateUs Yes";
    static constexpr const char* ConsentWindowShown = "Consent Window Shown";
    static constexpr const char* ConsentReceived = "Consent Received";
    static constexpr const char* ConsentMoreInformation = "Consent More Information";
    static constexpr const char* ShopOpened = "Shop Opened";
    static constexpr const char* ShopClosed = "Shop Closed";
    static constexpr const char* UnlockRandomClicked = "Unlock Random Clicked";
    static constexpr const char* GetMoreCrystalsClicked = "Get More Crystals Clicked";
    static constexpr const char* MoreCrystalsReceived = "More Crystals Received";
    static constexpr const char* ChestRoomShown = "Chest Room Shown";
    static constexpr const char* GetMoreKeysClicked = "Get More Keys Clicked";
    static constexpr const char* GetMoreKeysReceived = "Get More Keys Received";
    static constexpr const char* NewItemApplied = "New Item Applied";
    static constexpr const char* ChestBoxShown = "Chest Box Shown";
    static constexpr const char* ChestBoxOpened = "Chest Box Opened";
    static constexpr const char* DailyBonusShown = "Daily Bonus Shown";
    static constexpr const char* DailyBonusRewardReceived = "Daily Bonus Reward Received";
    // The text has an extra word that the constant's name lacks: the platform form is
    // "daily_missions_screen_shown".
    static constexpr const char* DailyMissionsShown = "Daily Missions Screen Shown";
    // The longest name here, at 28 characters. The platform limit is 40, so no name in this list
    // gets cut.
    static constexpr const char* DailyMissionsClaimClicked = "Daily Missions Claim Clicked";
    static constexpr const char* NativeShopOpened = "Native Shop Opened";
    static constexpr const char* UnlockClicked = "Unlock Clicked";
    static constexpr const char* NativeChestRoomOpened = "Native Chest Room Opened";
    static constexpr const char* GetExclusiveItemClicked = "Get Exclusive Item Clicked";
    // "Chestbox" is one word here but two in ChestBoxShown and ChestBoxOpened, giving
    // "rewarded_chestbox_clicked" beside "chest_box_shown". A search for "chest_box" misses this
    // event.
    static constexpr const char* RewardedChestBoxClicked = "Rewarded Chestbox Clicked";
    static constexpr const char* BonusLevelStarted = "Bonus Level Started";
    // "Pop Up" is two words, so the platform form is "native_shop_pop_up_shown".
    static constexpr const char* NativeShopPopUpShown = "Native Shop Pop Up Shown";
};

}  // namespace packages::analytics

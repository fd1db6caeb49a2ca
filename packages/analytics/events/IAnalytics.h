/*
 * Lets game code report events without depending on the facade, its back-ends or the engine
 * component behind it. Callers hand over plain values such as the level, since the interface keeps
 * no state of its own. Nothing is returned, so a caller cannot tell whether a back-end dropped the
 * event, as PlatformAnalytics does while its services are not ready.
 */
#pragma once
// One operation per analytics event of the game; the facade builds each event's parameters.
#include <string>

namespace packages::analytics {

class IAnalytics {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~IAnalytics() = default;

    // Both numbers are plain ints, so the compiler does not notice if level and resultStars are
    // swapped.
    virtual void LevelFinished(int level, int resultStars, const std::string& result) = 0;
    virtual void LevelAchieved(int level) = 0;
    virtual void LevelStarted(int level) = 0;
    virtual void LevelFailed(int level, int score) = 0;
    virtual void LevelRestarted(int level) = 0;
    virtual void LevelPaused(int level) = 0;
    virtual void RewardedLevelSkipClicked(int level) = 0;
    virtual void RewardedLevelSkipped(int level) = 0;
    virtual void RewardedRestartClicked(int level) = 0;
    virtual void RewardedLevelRestarted(int level) = 0;
    virtual void IncreaseRewardClicked(int level, int score) = 0;
    virtual void RewardIncreased(int level, int score) = 0;
    // Free text: the signature does not limit which values may be passed.
    virtual void SoundChanged(const std::string& value) = 0;
    virtual void VibrationChanged(const std::string& value) = 0;
    virtual void InterstitialShown() = 0;
    virtual void RewardedShown() = 0;
    virtual void BannerClicked() = 0;
    virtual void InterstitialClicked() = 0;
    virtual void RewardedClicked() = 0;
    virtual void FirstLaunch() = 0;
    virtual void SettingsClicked() = 0;
    virtual void ShopClicked() = 0;
    virtual void RateUsShown(int level, int score) = 0;
    virtual void RateUsNo(int level) = 0;
    virtual void RateUsYes(int level) = 0;
    virtual void ConsentWindowShown() = 0;
    virtual void ConsentReceived() = 0;
    virtual void ConsentMoreInformation() = 0;
    virtual void ShopOpened(int level, int score) = 0;
    // Takes the score alone, whereas ShopOpened takes the level first.
    virtual void ShopClosed(int score) = 0;
    // All three arguments are required here; the shorter and longer forms exist only on
    // AnalyticsManager.
    virtual void UnlockRandomClicked(const std::string& item, int price, const std::string& type) = 0;
    virtual void GetMoreCrystalsClicked() = 0;
    virtual void MoreCrystalsReceived(int amount) = 0;
    virtual void ChestRoomShown(int level) = 0;
    virtual void GetMoreKeysClicked() = 0;
    virtual void GetMoreKeysReceived() = 0;
    virtual void NewItemApplied(int level, const std::string& item) = 0;
    virtual void ChestBoxShown(int level) = 0;
    virtual void ChestBoxOpened(int level, const std::string& item) = 0;
    virtual void DailyBonusShown(int day) = 0;
    // The item is required through this interface; the form with an amount alone belongs to
    // AnalyticsManager.
    virtual void DailyBonusRewardReceived(int amount, const std::string& item) = 0;
    // Level comes first, then day; DailyBonusShown takes only the day.
    virtual void DailyMissionsShown(int level, int day) = 0;
    virtual void DailyMissionsClaimClicked(const std::string& mission) = 0;
    virtual void NativeShopOpened(int level) = 0;
    virtual void UnlockClicked(const std::string& item, int price, const std::string& type) = 0;
    virtual void NativeChestRoomOpened(int level) = 0;
    // The first number is a step, not a level as in NewItemApplied and ChestBoxOpened.
    virtual void GetExclusiveItemClicked(int step, const std::string& item) = 0;
    virtual void RewardedChestBoxClicked(int level) = 0;
    virtual void BonusLevelStarted(int level) = 0;
    virtual void NativeShopPopUpShown(int level) = 0;
};

}  // namespace packages::analytics

#pragma once
// An analytics facade on "AnalyticsManager" that writes the ad events it receives into a shared
// journal, so tests can see them in order with the callers' actions.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "packages/analytics/events/IAnalytics.h"

namespace tests {

using Journal = std::shared_ptr<std::vector<std::string>>;

class RecordingAnalytics final : public engine::Behaviour, public packages::analytics::IAnalytics {
public:
    explicit RecordingAnalytics(Journal j) : journal(std::move(j)) {}

    void LevelFinished(int /*level*/, int /*resultStars*/, const std::string& /*result*/) override {}
    void LevelAchieved(int /*level*/) override {}
    void LevelStarted(int /*level*/) override {}
    void LevelFailed(int /*level*/, int /*score*/) override {}
    void LevelRestarted(int /*level*/) override {}
    void LevelPaused(int /*level*/) override {}
    void RewardedLevelSkipClicked(int /*level*/) override {}
    void RewardedLevelSkipped(int /*level*/) override {}
    void RewardedRestartClicked(int /*level*/) override {}
    void RewardedLevelRestarted(int /*level*/) override {}
    void IncreaseRewardClicked(int /*level*/, int /*score*/) override {}
    void RewardIncreased(int /*level*/, int /*score*/) override {}
    void SoundChanged(const std::string& /*value*/) override {}
    void VibrationChanged(const std::string& /*value*/) override {}
    void InterstitialShown() override { journal->push_back("InterstitialShown"); }
    void RewardedShown() override { journal->push_back("RewardedShown"); }
    void BannerClicked() override { journal->push_back("BannerClicked"); }
    void InterstitialClicked() override { journal->push_back("InterstitialClicked"); }
    void RewardedClicked() override { journal->push_back("RewardedClicked"); }
    void FirstLaunch() override {}
    void SettingsClicked() override {}
    void ShopClicked() override {}
    void RateUsShown(int /*level*/, int /*score*/) override {}
    void RateUsNo(int /*level*/) override {}
    void RateUsYes(int /*level*/) override {}
    void ConsentWindowShown() override {}
    void ConsentReceived() override {}
    void ConsentMoreInformation() override {}
    void ShopOpened(int /*level*/, int /*score*/) override {}
    void ShopClosed(int /*score*/) override {}
    void UnlockRandomClicked(const std::string& /*item*/, int /*price*/, const std::string& /*type*/) override {}
    void GetMoreCrystalsClicked() override {}
    void MoreCrystalsReceived(int /*amount*/) override {}
    void ChestRoomShown(int /*level*/) override {}
    void GetMoreKeysClicked() override {}
    void GetMoreKeysReceived() override {}
    void NewItemApplied(int /*level*/, const std::string& /*item*/) override {}
    void ChestBoxShown(int /*level*/) override {}
    void ChestBoxOpened(int /*level*/, const std::string& /*item*/) override {}
    void DailyBonusShown(int /*day*/) override {}
    void DailyBonusRewardReceived(int /*amount*/, const std::string& /*item*/) override {}
    void DailyMissionsShown(int /*level*/, int /*day*/) override {}
    void DailyMissionsClaimClicked(const std::string& /*mission*/) override {}
    void NativeShopOpened(int /*level*/) override {}
    void UnlockClicked(const std::string& /*item*/, int /*price*/, const std::string& /*type*/) override {}
    void NativeChestRoomOpened(int /*level*/) override {}
    void GetExclusiveItemClicked(int /*step*/, const std::string& /*item*/) override {}
    void RewardedChestBoxClicked(int /*level*/) override {}
    void BonusLevelStarted(int /*level*/) override {}
    void NativeShopPopUpShown(int /*level*/) override {}

    Journal journal;
};

}  // namespace tests

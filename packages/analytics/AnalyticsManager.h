/*
 * Declares a scene component that callers can hold either as the manager itself or as an
 * IAnalytics. The interface methods and the extra overloads take plain game values, while the
 * private Send takes an event name with its parameter list. The component owns its back-ends and
 * keeps the preferences object and the availability reference beside them. A newly constructed
 * object has no back-ends yet, so setup has to fill the list before any event can reach one.
 */
#pragma once
// The one analytics facade, on the scene object "AnalyticsManager": each operation builds its
// event and hands it to every back-end in order (product analytics unless switched off, the
// platform services, the debug log). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/analytics/Analytics.h"
#include "packages/analytics/AnalyticsPreferences.h"
#include "packages/analytics/events/IAnalytics.h"
#include "packages/availability/ServicesAvailability.h"

namespace packages::analytics {

// Implements every pure virtual of IAnalytics, which is what lets it be constructed; a method
// added to the interface needs an override here too.
class AnalyticsManager final : public engine::Behaviour, public IAnalytics {
public:
    static constexpr const char* ObjectName = "AnalyticsManager";

    // Leaves the pointer null, the list empty and both flags false, so BackendCount returns 0 on a
    // fresh object.
    AnalyticsManager() = default;
    // One facade per run; its back-ends are not shared with a copy.
    AnalyticsManager(const AnalyticsManager&) = delete;

    void Awake() override;

    void LevelFinished(int level, int resultStars, const std::string& result) override;
    void LevelAchieved(int level) override;
    void LevelStarted(int level) override;
    void LevelFailed(int level, int score) override;
    void LevelRestarted(int level) override;
    void LevelPaused(int level) override;
    void RewardedLevelSkipClicked(int level) override;
    void RewardedLevelSkipped(int level) override;
    void RewardedRestartClicked(int level) override;
    void RewardedLevelRestarted(int level) override;
    void IncreaseRewardClicked(int level, int score) override;
    void RewardIncreased(int level, int score) override;
    void SoundChanged(const std::string& value) override;
    void VibrationChanged(const std::string& value) override;
    void InterstitialShown() override;
    void RewardedShown() override;
    void BannerClicked() override;
    void InterstitialClicked() override;
    void RewardedClicked() override;
    void FirstLaunch() override;
    void SettingsClicked() override;
    void ShopClicked() override;
    void RateUsShown(int level, int score) override;
    void RateUsNo(int level) override;
    void RateUsYes(int level) override;
    void ConsentWindowShown() override;
    void ConsentReceived() override;
    void ConsentMoreInformation() override;
    void ShopOpened(int level, int score) override;
    void ShopClosed(int score) override;
    void UnlockRandomClicked(const std::string& item, int price, const std::string& type) override;
    void GetMoreCrystalsClicked() override;
    void MoreCrystalsReceived(int amount) override;
    void ChestRoomShown(int level) override;
    void GetMoreKeysClicked() override;
    void GetMoreKeysReceived() override;
    void NewItemApplied(int level, const std::string& item) override;
    void ChestBoxShown(int level) override;
    void ChestBoxOpened(int level, const std::string& item) override;
    void DailyBonusShown(int day) override;
    void DailyBonusRewardReceived(int amount, const std::string& item) override;
    void DailyMissionsShown(int level, int day) override;
    void DailyMissionsClaimClicked(const std::string& mission) override;
    void NativeShopOpened(int level) override;
    void UnlockClicked(const std::string& item, int price, const std::string& type) override;
    void NativeChestRoomOpened(int level) override;
    void GetExclusiveItemClicked(int step, const std::string& item) override;
    void RewardedChestBoxClicked(int level) override;
    void BonusLevelStarted(int level) override;
    void NativeShopPopUpShown(int level) override;

    // Outside the interface.
    void UnlockRandomClicked(const std::string& item, int price);
    // The number of arguments picks the overload: two or five land on these, three on the
    // interface method. Code holding an IAnalytics reference can reach only the three-argument
    // form.
    void UnlockRandomClicked(const std::string& item, int price, const std::string& skinType, int skinId, int level);
    void DailyBonusRewardReceived(int amount);
    void NativeShopOpened();
    void NativeChestRoomOpened();
    // No list: no parameters. Otherwise "eventParams" (the list), then param0, param1, ...
    void CustomEvent(const std::string& eventName, const std::vector<std::string>& eventParams);
    void DistributeUserProperties(const std::string& key, const std::string& value);

    // How many back-ends each event goes to: three, or two with product analytics off.
    std::size_t BackendCount() const { return _analyticsImpls.size(); }

private:
    // Leaving out the second argument binds an empty list, so an event without parameters needs
    // only its name.
    void Send(const std::string& name, const EventParameters& parameters = {});
    void SendSocialLevelEvent(const char* name, int level);

    // PlatformAnalytics is built from a reference of this type and tests it for null on each call,
    // so the target may be absent.
    engine::Ref<availability::ServicesAvailability> _servicesAvailability;
    // Its calls change stored counters, so calling one twice for the same ad counts that ad twice.
    std::unique_ptr<AnalyticsPreferences> _analyticsPreferences;
    // Sole owner of the back-ends. Members are destroyed in reverse order of declaration, so these
    // go before the preferences and the availability reference above.
    std::vector<std::unique_ptr<Analytics>> _analyticsImpls;
    // LoggingAnalytics copies its flag when it is built, so a later change to this field does not
    // alter an existing one.
    bool _enabledLogs = false;
    // Negative sense: the default false leaves product analytics on.
    bool _productAnalyticsDisabled = false;
};

}  // namespace packages::analytics

/*
 * Turns each game event into a named event with parameters and hands it to every analytics
 * back-end in turn. Awake reads the settings from the component beside it and builds the back-end
 * list, which all later calls go through, so it has to run before the first report. Certain levels
 * and ad counts also produce an extra numbered event. A few level and shop events go to the social
 * SDK as well, by a direct call outside the back-end list.
 */
#include "packages/analytics/AnalyticsManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "packages/analytics/AnalyticsInitialize.h"
#include "packages/analytics/LoggingAnalytics.h"
#include "packages/analytics/PlatformAnalytics.h"
#include "packages/analytics/ProductAnalytics.h"
#include "packages/analytics/events/Events.h"
#include "packages/availability/ServicesAvailabilityFactory.h"
#include "packages/diagnostics/Utils.h"
#include "platform/social/SocialSdk.h"

namespace packages::analytics {
namespace {

// Keep all three lists in ascending order, because IsMilestone searches them by halving; a value
// out of order could be missed.
constexpr std::array kLevelMilestones{5, 10, 20, 30, 40, 50, 75, 100, 150, 200, 300};
constexpr std::array kInterstitialMilestones{1, 5, 7, 10, 15, 20, 25, 30, 50, 75};
constexpr std::array kRewardedMilestones{1, 2, 3, 4, 5, 10, 15, 20, 25, 30};

template <std::size_t N>
bool IsMilestone(const std::array<int, N>& milestones, int value) {
    // Matches exact values only: for levels, 5 and 10 are milestones but 6 is not, and a milestone
    // that is jumped over is not made up for later.
    return std::ranges::binary_search(milestones, value);
}

// Joins name and number with a space, so each milestone becomes an event name of its own: level 50
// gives the achieved name followed by " 50".
std::string Numbered(const char* name, int n) { return engine::Cat(name, " ", n); }

}  // namespace

void AnalyticsManager::Awake() {
    const auto* initialize = GetComponent<AnalyticsInitialize>();
    // The settings component must sit on the same object, since the lines below read the switches
    // through this pointer.
    if (!initialize) diagnostics::Utils::LogAndCrash("AnalyticsInitialize is null on AnalyticsManager");
    _enabledLogs = initialize->EnableLogs();
    _productAnalyticsDisabled = initialize->ProductAnalyticsDisabled();
    _servicesAvailability = availability::ServicesAvailabilityFactory::Find();
    _analyticsPreferences = AnalyticsPreferencesFactory::Create();
    // Makes a repeated Awake rebuild the list; otherwise each event would reach duplicate
    // back-ends.
    _analyticsImpls.clear();
    // The order of these three steps is the order in which the back-ends receive each event. With
    // product analytics switched off the list holds two entries instead of three.
    if (!_productAnalyticsDisabled) _analyticsImpls.push_back(std::make_unique<ProductAnalytics>());
    _analyticsImpls.push_back(std::make_unique<PlatformAnalytics>(_servicesAvailability));
    _analyticsImpls.push_back(std::make_unique<LoggingAnalytics>(_enabledLogs));
}

// Every back-end gets the same name and parameters; before Awake the list is empty and the event
// goes nowhere.
void AnalyticsManager::Send(const std::string& name, const EventParameters& parameters) {
    for (const auto& backend : _analyticsImpls) backend->LogEvent(name, parameters);
}

// Bypasses the back-end list, so switching product analytics off does not stop these events. Only
// the level number is passed on, without stars, result or score.
void AnalyticsManager::SendSocialLevelEvent(const char* name, int level) {
    platform::SocialSdk::Get().LogAppEvent(name, std::nullopt, {{"Level Number", level}});
}

// Level 10 sends the finished event, then the numbered achieved event with the same parameters,
// then the social event; level 11 skips the middle one.
void AnalyticsManager::LevelFinished(int level, int resultStars, const std::string& result) {
    const EventParameters parameters{{"level", level}, {"resultStars", resultStars}, {"result", result}};
    Send(Events::LevelFinished, parameters);
    if (IsMilestone(kLevelMilestones, level)) Send(Numbered(Events::LevelAchieved, level), parameters);
    SendSocialLevelEvent(Events::LevelFinished, level);
}

// Sends nothing; the numbered achieved events come from LevelFinished.
void AnalyticsManager::LevelAchieved(int /*level*/) {}

void AnalyticsManager::LevelStarted(int level) {
    Send(Events::LevelStarted, {{"level", level}});
    SendSocialLevelEvent(Events::LevelStarted, level);
}

// The score goes to the back-ends only, as the social event carries just the level.
void AnalyticsManager::LevelFailed(int level, int score) {
    Send(Events::LevelFailed, {{"level", level}, {"score", score}});
    SendSocialLevelEvent(Events::LevelFailed, level);
}

// Unlike start, finish and failure, a restart or pause is not passed to the social SDK.
void AnalyticsManager::LevelRestarted(int level) { Send(Events::LevelRestarted, {{"level", level}}); }
void AnalyticsManager::LevelPaused(int level) { Send(Events::LevelPaused, {{"level", level}}); }
void AnalyticsManager::RewardedLevelSkipClicked(int level) { Send(Events::RewardedLevelSkipClicked, {{"level", level}}); }
void AnalyticsManager::RewardedLevelSkipped(int level) { Send(Events::RewardedLevelSkipped, {{"level", level}}); }
void AnalyticsManager::RewardedRestartClicked(int level) { Send(Events::RewardedRestartClicked, {{"level", level}}); }
void AnalyticsManager::RewardedLevelRestarted(int level) { Send(Events::RewardedLevelRestarted, {{"level", level}}); }

void AnalyticsManager::IncreaseRewardClicked(int level, int score) {
    Send(Events::IncreaseRewardClicked, {{"level", level}, {"score", score}});
}

void AnalyticsManager::RewardIncreased(int level, int score) {
    Send(Events::RewardIncreased, {{"level", level}, {"score", score}});
}

void AnalyticsManager::SoundChanged(const std::string& value) { Send(Events::SoundChanged, {{"value", value}}); }
void AnalyticsManager::VibrationChanged(const std::string& value) { Send(Events::VibrationChanged, {{"value", value}}); }

// The plain event goes out on every call. The number from the preferences then decides about the
// numbered one: 7 adds an event ending in " 7", 8 adds nothing.
void AnalyticsManager::InterstitialShown() {
    Send(Events::InterstitialShown);
    // Asked for once and kept, so the milestone test and the event name use the same number.
    const int count = _analyticsPreferences->InterstitialShown();
    if (IsMilestone(kInterstitialMilestones, count)) Send(Numbered(Events::InterstitialShown, count));
}

// Works like InterstitialShown but with its own list, in which 5 is a milestone and 7 is not. The
// rewarded ad calls it before or after paying, depending on its reverse setting.
void AnalyticsManager::RewardedShown() {
    Send(Events::RewardedShown);
    const int count = _analyticsPreferences->RewardedShown();
    if (IsMilestone(kRewardedMilestones, count)) Send(Numbered(Events::RewardedShown, count));
}

// The ad wrappers' click handlers end in these three calls, one per ad format.
void AnalyticsManager::BannerClicked() { Send(Events::BannerClicked); }
void AnalyticsManager::InterstitialClicked() { Send(Events::InterstitialClicked); }
void AnalyticsManager::RewardedClicked() { Send(Events::RewardedClicked); }
void AnalyticsManager::FirstLaunch() { Send(Events::FirstLaunch); }
void AnalyticsManager::SettingsClicked() { Send(Events::SettingsClicked); }
void AnalyticsManager::ShopClicked() { Send(Events::ShopClicked); }

void AnalyticsManager::RateUsShown(int level, int score) {
    Send(Events::RateUsShown, {{"level", level}, {"score", score}});
}

void AnalyticsManager::RateUsNo(int level) { Send(Events::RateUsNo, {{"level", level}}); }
void AnalyticsManager::RateUsYes(int level) { Send(Events::RateUsYes, {{"level", level}}); }
void AnalyticsManager::ConsentWindowShown() { Send(Events::ConsentWindowShown); }
void AnalyticsManager::ConsentReceived() { Send(Events::ConsentReceived); }
void AnalyticsManager::ConsentMoreInformation() { Send(Events::ConsentMoreInformation); }

void AnalyticsManager::ShopOpened(int level, int score) {
    Send(Events::ShopOpened, {{"level", level}, {"score", score}});
}

void AnalyticsManager::ShopClosed(int score) { Send(Events::ShopClosed, {{"score", score}}); }

// Three overloads share this event name and differ in their parameters, so a reader of the data
// must expect "type" to be absent at times.
void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price, const std::string& type) {
    Send(Events::UnlockRandomClicked, {{"item", item}, {"price", price}, {"type", type}});
}

void AnalyticsManager::GetMoreCrystalsClicked() { Send(Events::GetMoreCrystalsClicked); }
void AnalyticsManager::MoreCrystalsReceived(int amount) { Send(Events::MoreCrystalsReceived, {{"amount", amount}}); }
void AnalyticsManager::ChestRoomShown(int level) { Send(Events::ChestRoomShown, {{"level", level}}); }
void AnalyticsManager::GetMoreKeysClicked() { Send(Events::GetMoreKeysClicked); }
void AnalyticsManager::GetMoreKeysReceived() { Send(Events::GetMoreKeysReceived); }

void AnalyticsManager::NewItemApplied(int level, const std::string& item) {
    Send(Events::NewItemApplied, {{"level", level}, {"item", item}});
}

void AnalyticsManager::ChestBoxShown(int level) { Send(Events::ChestBoxShown, {{"level", level}}); }

void AnalyticsManager::ChestBoxOpened(int level, const std::string& item) {
    Send(Events::ChestBoxOpened, {{"level", level}, {"item", item}});
}

void AnalyticsManager::DailyBonusShown(int day) { Send(Events::DailyBonusShown, {{"day", day}}); }

// The overload without an item sends the same event name with the amount alone.
void AnalyticsManager::DailyBonusRewardReceived(int amount, const std::string& item) {
    Send(Events::DailyBonusRewardReceived, {{"amount", amount}, {"item", item}});
}

void AnalyticsManager::DailyMissionsShown(int level, int day) {
    Send(Events::DailyMissionsShown, {{"level", level}, {"day", day}});
}

void AnalyticsManager::DailyMissionsClaimClicked(const std::string& mission) {
    Send(Events::DailyMissionsClaimClicked, {{"mission", mission}});
}

void AnalyticsManager::NativeShopOpened(int level) { Send(Events::NativeShopOpened, {{"level", level}}); }

// Has the same parameters as the random unlock with a type, but under its own event name.
void AnalyticsManager::UnlockClicked(const std::string& item, int price, const std::string& type) {
    Send(Events::UnlockClicked, {{"item", item}, {"price", price}, {"type", type}});
}

void AnalyticsManager::NativeChestRoomOpened(int level) { Send(Events::NativeChestRoomOpened, {{"level", level}}); }

void AnalyticsManager::GetExclusiveItemClicked(int step, const std::string& item) {
    Send(Events::GetExclusiveItemClicked, {{"step", step}, {"item", item}});
}

void AnalyticsManager::RewardedChestBoxClicked(int level) { Send(Events::RewardedChestBoxClicked, {{"level", level}}); }
void AnalyticsManager::BonusLevelStarted(int level) { Send(Events::BonusLevelStarted, {{"level", level}}); }
void AnalyticsManager::NativeShopPopUpShown(int level) { Send(Events::NativeShopPopUpShown, {{"level", level}}); }

// Leaves "type" out altogether instead of sending it empty.
void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price) {
    Send(Events::UnlockRandomClicked, {{"item", item}, {"price", price}});
}

// The back-ends receive only item and price, exactly as from the two-argument overload. Skin type,
// skin id and level go to the social SDK alone.
void AnalyticsManager::UnlockRandomClicked(const std::string& item, int price, const std::string& skinType, int skinId,
                                           int level) {
    Send(Events::UnlockRandomClicked, {{"item", item}, {"price", price}});
    platform::SocialSdk::Get().LogAppEvent(Events::UnlockRandomClicked, std::nullopt,
                                              {{"Level Number", level}, {"Type", skinType}, {"ID", skinId}});
}

// Leaves out "item", so an amount-only reward can be told from one that names an item.
void AnalyticsManager::DailyBonusRewardReceived(int amount) {
    Send(Events::DailyBonusRewardReceived, {{"amount", amount}});
}

// These two send the same event names as the overloads with a level, but with no parameters.
void AnalyticsManager::NativeShopOpened() { Send(Events::NativeShopOpened); }
void AnalyticsManager::NativeChestRoomOpened() { Send(Events::NativeChestRoomOpened); }

// Sends the values twice over, once as a whole list and once one by one: "a" and "b" give
// eventParams with both, then param0 = "a" and param1 = "b".
void AnalyticsManager::CustomEvent(const std::string& eventName, const std::vector<std::string>& eventParams) {
    // With no values the event goes out bare, without an empty eventParams entry.
    if (eventParams.empty()) {
        Send(eventName);
        return;
    }
    EventParameters parameters;
    // One slot per value and one more for the list itself, so two values reserve three.
    parameters.reserve(eventParams.size() + 1);
    parameters.push_back({"eventParams", eventParams});
    for (std::size_t i = 0; i < eventParams.size(); ++i) {
        // Numbering starts at 0 and follows the caller's order, so changing that order changes the
        // meaning of each paramN.
        parameters.push_back({engine::Cat("param", i), eventParams[i]});
    }
    Send(eventName, parameters);
}

// Reaches the same back-ends in the same order as events do, but not the social SDK.
void AnalyticsManager::DistributeUserProperties(const std::string& key, const std::string& value) {
    for (const auto& backend : _analyticsImpls) backend->SetUserProperty(key, value);
}

}  // namespace packages::analytics

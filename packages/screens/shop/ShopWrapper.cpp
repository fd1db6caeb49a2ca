/*
 * Maps shop state onto single preference entries, with no copy held in memory, so each getter
 * reads the store again. Integer reads pass through ReadInt, which falls back on missing or
 * mistyped values, and steps and counts also through ReadStep, which lifts negatives to 0. The
 * composed key texts are the saved format: changing a suffix orphans existing entries.
 */
#include "packages/screens/shop/ShopWrapper.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace packages::screens {
namespace {
using engine::Preferences;

// A value of another kind reads as the default: a damaged key must not cost the player the shop.
int ReadInt(const std::string& key, int fallback) {
    // A missing key is normal and falls back silently; only a stored value of another kind is
    // logged.
    const engine::PreferenceStore::IntRead read = Preferences::ReadInt(key);
    if (read.stored == engine::PreferenceStore::Stored::Value) return read.value;
    if (read.stored != engine::PreferenceStore::Stored::Missing) {
        engine::Log::Warning(engine::Cat("Shop state \"", key, "\" is not a whole number; reading ", fallback));
    }
    return fallback;
}

// Steps below 0 (a hand-edited store) would make prices fall below the start price.
int ReadStep(const std::string& key, int fallback) {
    // The fallback replaces an unreadable value, not a negative one: with fallback 1, a stored -3
    // gives 0.
    const int step = ReadInt(key, fallback);
    return step < 0 ? 0 : step;
}
}  // namespace

// The parts are joined without a separator: group "hats" and id 3 give "hats3Bought". Ids must be
// chosen so that the joined text stays unique.
std::string ShopWrapper::BoughtKey(std::string_view groupId, int id) {
    return engine::Cat(groupId, id, BoughtMarkSymbol);
}
std::string ShopWrapper::ActiveKey(std::string_view typeId, int id) {
    return engine::Cat(typeId, id, ActiveMarkSymbol);
}
std::string ShopWrapper::CostStepKey(std::string_view groupId) { return engine::Cat(groupId, GroupCostStepSymbol); }

void ShopWrapper::SetPurchaseStatus(std::string_view groupId, int id, bool bought) {
    Preferences::SetInt(BoughtKey(groupId, id), bought ? 1 : 0);
}
bool ShopWrapper::GetPurchaseStatus(std::string_view groupId, int id) { return ReadInt(BoughtKey(groupId, id), 0) == 1; }
void ShopWrapper::SetActiveStatus(std::string_view typeId, int id, bool active) {
    Preferences::SetInt(ActiveKey(typeId, id), active ? 1 : 0);
}
bool ShopWrapper::GetActiveStatus(std::string_view typeId, int id) { return ReadInt(ActiveKey(typeId, id), 0) == 1; }

void ShopWrapper::SetGroupCostStep(std::string_view groupId, int step) { Preferences::SetInt(CostStepKey(groupId), step); }
int ShopWrapper::GetCostStep(std::string_view groupId) { return ReadStep(CostStepKey(groupId), 0); }
// Reads the same key as GetCostStep; the two differ only while no readable step is stored. Once 0
// is saved, both return 0.
int ShopWrapper::GetGroupCostCurrentStep(std::string_view groupId) { return ReadStep(CostStepKey(groupId), 1); }

// Stores 0, which ends the first-time state; a missing key reads as 1, so a fresh store counts as
// first time.
void ShopWrapper::SetFirstTimeShopOpened() { Preferences::SetInt(FirstTimeShopOpenedKey, 0); }
bool ShopWrapper::FirstTimeShopOpened() { return ReadInt(FirstTimeShopOpenedKey, 1) == 1; }
void ShopWrapper::SetGetDiamondsButtonClicksNumber() {
    const int clicks = GetGetDiamondsButtonClicksNumber();
    // The count stops at the largest int, since adding one there would overflow.
    if (clicks < std::numeric_limits<int>::max()) Preferences::SetInt(GetDiamondsButtonKey, clicks + 1);
}
int ShopWrapper::GetGetDiamondsButtonClicksNumber() { return ReadStep(GetDiamondsButtonKey, 0); }

void ShopWrapper::SetGroupStartCost(std::string_view groupId, int cost) {
    Preferences::SetInt(engine::Cat(groupId, "StartCost"), cost);
}
void ShopWrapper::SetGroupMaxCost(std::string_view groupId, int cost) { Preferences::SetInt(engine::Cat(groupId, "MaxCost"), cost); }
int ShopWrapper::GetCostMax(std::string_view groupId) { return ReadInt(engine::Cat(groupId, "MaxCost"), 0); }
void ShopWrapper::SetShelfPosition(std::string_view shelfId, engine::Vec2 position) {
    Preferences::SetFloat(engine::Cat(shelfId, "x"), position.x);
    Preferences::SetFloat(engine::Cat(shelfId, "y"), position.y);
}
engine::Vec2 ShopWrapper::GetShelfPosition(std::string_view shelfId) {
    // Each axis has its own key and falls back to 0 separately.
    return {Preferences::GetFloat(engine::Cat(shelfId, "x"), 0.0f), Preferences::GetFloat(engine::Cat(shelfId, "y"), 0.0f)};
}

}  // namespace packages::screens

/*
 * Maps a level number to a finish kind and a list index by arithmetic alone, with no stored state.
 * The order of the tests settles overlaps: with shopLevelStart 14, level 21 is a shop level
 * although it also divides by 7.
 */
#include "game/level/FinishChoice.h"

namespace game::level {

namespace {
constexpr int Step = 7;

int Cycle(int value, int length) {
    // An empty list also yields 0, so callers cannot take index 0 as proof of an entry.
    if (length <= 0) return 0;
    const int r = value % length;
    return r < 0 ? r + length : r;
}
}  // namespace

bool IsShopLevel(int level, int shopLevelStart) {
    const int since = level - shopLevelStart;
    // With a start of 10, the shop levels are 10, 17, 24 and so on.
    return level == shopLevelStart || (since > 0 && since % Step == 0);
}

FinishChoice ChooseFinish(int level, int shopLevelStart, int lastShopSegment, int baseCount, int combinedCount) {
    if (IsShopLevel(level, shopLevelStart)) return {lastShopSegment == 0 ? FinishKind::Shop1 : FinishKind::Shop2, 0};
    if (level % Step == 0) return {FinishKind::Crystal, 0};
    if (level == 1 || level == 2) return {FinishKind::FirstLevels, 0};
    switch (level) {
        case 22: return {FinishKind::Advanced, 0};
        case 29: return {FinishKind::Advanced, 1};
        case 36: return {FinishKind::Advanced, 2};
        case 43: return {FinishKind::Advanced, 3};
        default: break;
    }
    // Level 3 takes base entry 0; with 5 combined entries, level 50 takes 47 % 5 = 2.
    if (level >= 50) return {FinishKind::Combined, Cycle(level - 3, combinedCount)};
    return {FinishKind::Base, Cycle(level - 3, baseCount)};
}

}  // namespace game::level

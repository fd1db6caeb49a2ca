#pragma once
// Which finish a level number gets; the shop rule comes first, then crystal, first levels, the
// advanced levels and the cycled lists.
namespace game::level {

enum class FinishKind { Shop1, Shop2, Crystal, FirstLevels, Advanced, Base, Combined };

struct FinishChoice {
    FinishKind kind = FinishKind::Base;
    int index = 0;  // into the advanced, base or combined list
    bool operator==(const FinishChoice&) const = default;
};

bool IsShopLevel(int level, int shopLevelStart);
FinishChoice ChooseFinish(int level, int shopLevelStart, int lastShopSegment, int baseCount, int combinedCount);

}  // namespace game::level

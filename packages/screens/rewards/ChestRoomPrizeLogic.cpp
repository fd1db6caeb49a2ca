/*
 * Decides in advance which opening of a room wins, then answers opening by opening. SetPrizeChest
 * must run first, as it draws the winning index and resets the counter that IsPrize advances. The
 * component creates the logic in Awake, draws in Start and passes later questions on to it.
 */
#include "packages/screens/rewards/ChestRoomPrizeLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

namespace packages::screens::rewards {

int ChestRoomPrizeLogicImpl::Range(int minInclusive, int maxExclusive) {
    return _random != nullptr ? _random->Range(minInclusive, maxExclusive) : engine::Random::Range(minInclusive, maxExclusive);
}

// The thresholds are cumulative. With 50 and 80, r = 49 gives 0, r = 50 gives 3 and r = 80 gives
// 6, so the bands get 50, 30 and 20 of the 100 values.
int ChestRoomPrizeLogicImpl::BandStart(int r, int firstChance, int secondChance) {
    if (r < firstChance) return 0;
    return r < secondChance ? 3 : 6;
}

void ChestRoomPrizeLogicImpl::SetPrizeChest(int number) {
    if (number == 0) {
        _chestPrize = Range(0, 3);  // the first room ever: an early win
    } else {
        const int start = BandStart(Range(0, 100), _view.FirstChance(), _view.SecondChance());
        // The upper end is exclusive: a start of 3 draws 3, 4 or 5.
        _chestPrize = Range(start, start + 3);
    }
    _chestOpen = 0;
}

// Compares before counting, so a prize index of 4 wins on the fifth call. Later calls return false
// until the next draw.
bool ChestRoomPrizeLogicImpl::IsPrize() {
    const bool prize = _chestOpen == _chestPrize;
    ++_chestOpen;
    return prize;
}

// Draws and openings go to the given presenter, while the room count comes from this object's
// view. Openings 0-2, 3-5 and 6-8 are tallied by opening / 3.
std::string ChestRoomPrizeLogicImpl::PrizeLogicTest(ChestRoomPrizeLogicPresenter& presenter) {
    std::string rooms;
    int counts[3] = {0, 0, 0};
    for (int room = 0; room < _view.CountShowChestRoomForTest(); ++room) {
        presenter.SetPrizeChest(room);
        if (room > 0) rooms += "    ";
        for (int opening = 0; opening < 9; ++opening) {
            if (opening > 0 && opening % 3 == 0) rooms += " ";
            const bool prize = presenter.IsPrize();
            rooms += prize ? '1' : '0';
            if (prize) ++counts[opening / 3];
        }
    }
    engine::Log::Info(rooms);
    const std::string totals = "First count = " + std::to_string(counts[0]) + "\nSecond count = " +
                               std::to_string(counts[1]) + "\nThird count = " + std::to_string(counts[2]);
    engine::Log::Info(totals);
    return rooms + "\n" + totals;
}

void ChestRoomPrizeLogicMono::Awake() { _presenter = std::make_unique<ChestRoomPrizeLogicImpl>(*this); }

void ChestRoomPrizeLogicMono::Start() {
    // The value must be read before it is overwritten: 0, the default, marks the first room, and
    // the stored 1 sends later rooms to the band draw.
    _presenter->SetPrizeChest(engine::Preferences::GetInt(FirstChestBox, 0));
    engine::Preferences::SetInt(FirstChestBox, 1);
}

void ChestRoomPrizeLogicMono::PrizeLogicTest() {
    // A separate instance takes the simulated openings, so the live room keeps its drawn prize and
    // its count.
    ChestRoomPrizeLogicImpl fresh(*this);
    _presenter->PrizeLogicTest(fresh);
}

}  // namespace packages::screens::rewards

#pragma once
// Which opening of a chest room reveals the room's prize product. It is drawn once per room: the
// first room ever wins within the first three openings; later rooms draw a band of three openings
// (0-2, 3-5 or 6-8) by two chance thresholds, then an opening inside it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class RandomSource;
}

namespace packages::screens::rewards {

class IPrizeLogic {
public:
    virtual ~IPrizeLogic() = default;
    // Whether the current opening wins the prize; each call counts one opening.
    virtual bool IsPrize() = 0;
};

class ChestRoomPrizeLogic {
public:
    virtual ~ChestRoomPrizeLogic() = default;
    virtual int FirstChance() const = 0;
    virtual int SecondChance() const = 0;
    virtual int ThirdChance() const = 0;
    virtual int CountShowChestRoomForTest() const = 0;
};

class ChestRoomPrizeLogicPresenter {
public:
    virtual ~ChestRoomPrizeLogicPresenter() = default;
    virtual bool IsPrize() = 0;
    virtual void SetPrizeChest(int number) = 0;
    // The editor's check of the draw: rooms 0 .. CountShowChestRoomForTest - 1, nine openings each.
    virtual std::string PrizeLogicTest(ChestRoomPrizeLogicPresenter& presenter) = 0;
};

class ChestRoomPrizeLogicImpl final : public ChestRoomPrizeLogicPresenter {
public:
    // `random` null draws from the game's shared source.
    explicit ChestRoomPrizeLogicImpl(const ChestRoomPrizeLogic& view, engine::RandomSource* random = nullptr)
        : _view(view), _random(random) {}

    bool IsPrize() override;
    void SetPrizeChest(int number) override;
    std::string PrizeLogicTest(ChestRoomPrizeLogicPresenter& presenter) override;

    // The first opening of the band drawn with r in 0..99.
    static int BandStart(int r, int firstChance, int secondChance);
    int ChestPrize() const { return _chestPrize; }

private:
    int Range(int minInclusive, int maxExclusive);

    const ChestRoomPrizeLogic& _view;
    engine::RandomSource* _random;
    int _chestOpen = 0;
    int _chestPrize = 0;
};

class ChestRoomPrizeLogicMono final : public engine::Behaviour, public IPrizeLogic, public ChestRoomPrizeLogic {
public:
    static constexpr std::string_view FirstChestBox = "FirstChestBox";

    // Set by the scene.
    int firstChance = 50;
    int secondChance = 80;
    int thirdChance = 100;  // kept for the scene's sake; the draw does not read it
    int countShowChestRoomForTest = 10;

    void Awake() override;
    void Start() override;

    bool IsPrize() override { return _presenter->IsPrize(); }
    int FirstChance() const override { return firstChance; }
    int SecondChance() const override { return secondChance; }
    int ThirdChance() const override { return thirdChance; }
    int CountShowChestRoomForTest() const override { return countShowChestRoomForTest; }

    // Editor command: logs the draws of the first rooms and how the wins fall into the three bands.
    void PrizeLogicTest();

private:
    std::unique_ptr<ChestRoomPrizeLogicImpl> _presenter;
};

}  // namespace packages::screens::rewards

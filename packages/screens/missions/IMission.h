#pragma once
// One mission, or a day seen as the mission of claiming its mission prizes.
#include <string>

namespace packages::screens {
class Product;
}

namespace packages::screens::missions {

class IMission {
public:
    virtual ~IMission() = default;
    virtual int CurrentValue() const = 0;
    virtual int FinishValue() const = 0;
    virtual bool IsTaken() const = 0;
    virtual int CurrencyId() const = 0;
    virtual int RewardCount() const = 0;
    virtual bool IsComplete() const = 0;
    virtual std::string GroupId() const = 0;
    virtual std::string CurrentMissionText() const = 0;
    virtual int ProductId() const = 0;

    virtual void ClearProgress() = 0;
    virtual void SetValue(int value) = 0;
    virtual void IsTakenPrize() = 0;
    // The prize product: its id and its price group are kept.
    virtual void NewPrizeProduct(const Product& product) = 0;
};

}  // namespace packages::screens::missions

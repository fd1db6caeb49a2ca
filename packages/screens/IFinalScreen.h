#pragma once
// What the screens manager tells the final screen about the level just won.

namespace packages::screens {

class IFinalScreen {
public:
    virtual ~IFinalScreen() = default;
    virtual void SetStarsResult(int starsCount) = 0;
    virtual void SetDiamondResult(int diamondsCount) = 0;
};

}  // namespace packages::screens

#pragma once
// What the pause screen tells the game while it is up.

namespace packages::screens {

class IPauseMode {
public:
    virtual ~IPauseMode() = default;
    virtual void SetPauseOn() = 0;
    virtual void SetPauseOff() = 0;
};

}  // namespace packages::screens

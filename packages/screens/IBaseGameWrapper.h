#pragma once
// The game-state interface: level, currency, keys, chest box, flags and a generic named integer store.
#include <string>

namespace packages::screens {

class IBaseGameWrapper {
public:
    virtual ~IBaseGameWrapper() = default;
    virtual int GetCurrencyAmount() = 0;
    virtual int GetСurrentLevel() = 0;  // fourth letter: Cyrillic capital Es
    virtual void SetCurrencyAmount(int Delta) = 0;
    virtual void SetNextLevel() = 0;
    // A won level: its reward and the advance to the next level, stored in one step and flushed, so
    // quitting at any moment neither loses the reward nor lets the level pay it again.
    virtual void SetCurrencyAndNextLevel(int Delta) = 0;
    virtual void SetRateUsClicked() = 0;
    virtual bool IsRateUsClicked() = 0;
    virtual void SetFirstLaunch() = 0;
    virtual bool IsFirstLaunch() = 0;
    virtual void SignGDPR(bool sign) = 0;
    virtual bool IsGDPRSigned() = 0;
    virtual void SetSoundSettings(bool soundEnable) = 0;
    virtual bool GetSoundSettings() = 0;
    virtual void SetHapticSettings(bool hapticEnable) = 0;
    virtual bool GetHapticSettings() = 0;
    virtual void SetInt(const std::string& name, int value) = 0;
    virtual int GetInt(const std::string& name, int baseValue) = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual bool GetBool(const std::string& name, bool baseValue) = 0;
    virtual int GetChestRoomKeysAmount() = 0;
    virtual void SetChestRoomKeysAmount(int delta) = 0;
    virtual int GetChestBoxProgress() = 0;
    virtual void SetChestBoxProgress(int delta) = 0;
};

}  // namespace packages::screens

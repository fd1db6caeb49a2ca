#pragma once
// The game state kept directly in the preference store; nothing is cached in memory.
#include "engine/core/Core.h"
#include "packages/screens/IBaseGameWrapper.h"

namespace packages::screens {

class BaseGameWrapper final : public engine::Behaviour, public IBaseGameWrapper {
public:
    static constexpr int kMaxChestRoomKeys = 3;
    static constexpr int kMaxChestBoxProgress = 99;

    void OnEnable() override { _iBaseGameWrapper = this; }
    IBaseGameWrapper* GetIBaseGameWrapper() const { return _iBaseGameWrapper; }

    int GetCurrencyAmount() override;
    int GetСurrentLevel() override;
    void SetCurrencyAmount(int Delta) override;
    void SetNextLevel() override;
    void SetCurrencyAndNextLevel(int Delta) override;
    void SetRateUsClicked() override;
    bool IsRateUsClicked() override;
    void SetFirstLaunch() override;
    bool IsFirstLaunch() override;
    void SignGDPR(bool sign) override;
    bool IsGDPRSigned() override;
    void SetSoundSettings(bool soundEnable) override;
    bool GetSoundSettings() override;
    void SetHapticSettings(bool hapticEnable) override;
    bool GetHapticSettings() override;
    void SetInt(const std::string& name, int value) override;
    int GetInt(const std::string& name, int baseValue) override;
    void SetBool(const std::string& name, bool value) override;
    bool GetBool(const std::string& name, bool baseValue) override;
    int GetChestRoomKeysAmount() override;
    void SetChestRoomKeysAmount(int delta) override;
    int GetChestBoxProgress() override;
    void SetChestBoxProgress(int delta) override;

    // Used by the development panel; levels below 1 are ignored.
    void SetLevel(int levelNumber);

private:
    IBaseGameWrapper* _iBaseGameWrapper = nullptr;
};

// Adds without wrapping around: the 64-bit sum is saturated to the 32-bit range.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

}  // namespace packages::screens

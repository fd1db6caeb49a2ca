#pragma once
// One case of the case segment: opened for free or after a rewarded video, it pays diamonds from its
// tables; the third case opened holds the best prize (a locked product, or a fixed amount of diamonds
// when none is left).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace packages::screens {
class IDiamondsToGet;
}

namespace packages::screens::nativeshop {

class NativeShopRewardProductsInfo;
class NativeShopRewardProductTitle;

class NativeShopRewardProductState final : public engine::Behaviour {
public:
    static constexpr const char* TotalPrizesReceived = "NativeShopRewardTotalPrizesReceivedPrefs";
    static constexpr const char* TotalPrizesReceived2 = "NativeShopRewardTotalPrizesReceivedPrefs2";
    static const int UpdateCasePositionTrigger;
    static const int OpenCaseTrigger;

    void Awake() override;
    void Start() override;

    // The free opening: pays the free table at the free count.
    void FreeOpenCase();
    // The rewarded openings, after the video granted its reward.
    void OpenRewardedCase();
    void OpenBestPrize();
    // The end of this case's opening animation.
    void UpdateProductState();

    // What this case would pay if opened by its rewarded button now (the report before the video).
    int RewardedAmount() const;
    int FixedRewardCrystals() const { return fixedRewardCrystals; }

    void DisableFreeButton();
    void EnableRewardButton();
    void UpdateProductPosition();

    bool ProductReceived() const { return productReceived; }
    int DiamondNumberToGet() const { return _diamondNumberToGet; }
    NativeShopRewardProductsInfo* Row() const { return _row.Get(); }
    NativeShopRewardProductTitle* Title() const { return nativeShopRewardProductTitle.Get(); }

    // Set by the layout. The tables are objects of the level found by name.
    engine::Ref<NativeShopRewardProductTitle> nativeShopRewardProductTitle;
    std::string diamondsToGetController1;
    std::string diamondsToGetController2;
    int fixedRewardCrystals = 1000;
    engine::Ref<engine::SceneObject> currentCaseModel;
    engine::Ref<engine::SceneObject> rewardButton;
    engine::Ref<engine::SceneObject> freeButton;
    engine::Ref<engine::SceneObject> crystalsImage;
    engine::Ref<engine::SceneObject> bestPrizeIcon;
    engine::Ref<engine::SceneObject> checkMarkIcon;
    engine::Ref<engine::SceneObject> starsParticles;

private:
    void UpdateNumberReceivedCrystals();
    void UpdateNumberReceivedCrystals2();
    void UpdateNumberReceivedCrystals3();
    void GiveOutCrystals();
    void StartOpenCaseAnimation();
    void EnableCrystalsImage();
    void CreateStarsParticleEffect();
    void RemoveRewardButton();
    void EnableBestPrizeIcon();
    void EnableCheckMark();
    void PlayProductSound();
    IDiamondsToGet* Table(const std::string& name) const;

    bool productReceived = false;
    int _diamondNumberToGet = 0;
    engine::Ref<NativeShopRewardProductsInfo> _row;
    engine::Ref<engine::AudioSource> _audio;
};

}  // namespace packages::screens::nativeshop

#pragma once
// The screen texts of a language followed by the game's own texts (missions, feedback words, the
// blade and skin shop, the bonus level).
#include "packages/localization/ILocalizedUI.h"

#include <string>

#define LUNAVEX_GAME_TEXT_KEYS(X)                                                                          \
    X(Characters) X(Swords) X(CompleteLevels) X(RescueHostages) X(CollectKeys) X(PerformFrontFlip)         \
    X(CollectGems) X(CompleteAllMissions) X(StabPlatfom) X(Stabbed) X(Great) X(Awesome) X(Super)          \
    X(Rescued) X(HoldToGrowReleaseToFall) X(CompleteLevelFor3stars) X(Blades) X(BladeStore)               \
    X(ExitTheStore) X(BestPrize) X(ChooseYourBlade) X(YouPlayedBetterThan) X(Free) X(Watch)               \
    X(WatchToUnlock) X(Rocker) X(Knight) X(Soldier) X(Samurai) X(Spy) X(Astronaut) X(Win100crystall)      \
    X(VipLevel) X(MissionComplete) X(Buy) X(Superhero) X(Vampire) X(Monk) X(Druid) X(Dj) X(MetalMan)      \
    X(WingsMan) X(Pirate) X(Policeman) X(Reset) X(Exit) X(Sale)

namespace game::l10n {

class ILocalizedGame : public virtual packages::localization::ILocalizedUI {
public:
#define LUNAVEX_DECLARE_TEXT(key) virtual const std::string& key() const = 0;
    LUNAVEX_GAME_TEXT_KEYS(LUNAVEX_DECLARE_TEXT)
#undef LUNAVEX_DECLARE_TEXT
};

}  // namespace game::l10n

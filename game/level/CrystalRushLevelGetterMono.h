#pragma once
// The crystal colour schemes on "GameManager"; the current one is kept in the preference store.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/CrystalRushLevelGetter.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::level {

class CrystalRushLevelGetterMono final : public packages::screens::BaseScreenController, public CrystalRushLevelGetter {
public:
    static constexpr const char* NumberCrystalLevel = "NumberCrystalLevel";
    static constexpr int DefaultScheme = 1;

    void Awake() override;
    void NextColorScheme() override;
    const CrystalLevelProperty& GetCurrentCrystalLevel() override;
    // The stored scheme number wrapped into the list, so a shorter list after an update still works.
    int CurrentScheme();

    std::vector<CrystalLevelProperty> crystalLevel;

private:
    engine::Ref<packages::screens::IBaseGameWrapper> _wrapper;
};

}  // namespace game::level

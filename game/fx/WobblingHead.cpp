/*
 * Switches the assigned head object on or off once, at start, and throws when the factory returns
 * no configuration.
 */
#include "game/fx/WobblingHead.h"

#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::fx {

void WobblingHead::Start() {
    const auto config = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    if (!config) throw engine::NullReferenceError("LunavexConfig is null");
    _wobblingHeadObj->SetActive(config->HeroWobblingHead());
}

}  // namespace game::fx

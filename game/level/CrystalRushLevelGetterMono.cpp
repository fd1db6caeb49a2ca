/*
 * Picks the current crystal colour scheme by a number kept through the wrapper, and moves that
 * number on after a crystal level. Both paths read it through CurrentScheme, so Awake must have
 * set the wrapper first.
 */
#include "game/level/CrystalRushLevelGetterMono.h"

#include "engine/core/Log.h"
#include "game/level/MapBuilder.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/diagnostics/Utils.h"

namespace game::level {

void CrystalRushLevelGetterMono::Awake() { _wrapper = BaseWrapper(); }

int CrystalRushLevelGetterMono::CurrentScheme() {
    const int count = static_cast<int>(crystalLevel.size());
    if (count == 0) packages::diagnostics::Utils::LogAndCrash("No crystal colour schemes");
    const int stored = _wrapper->GetInt(NumberCrystalLevel, DefaultScheme);
    // The second modulo brings negative numbers into range: with 4 schemes, 5 gives 1 and -1 gives
    // (-1 + 4) % 4 = 3.
    const int wrapped = ((stored % count) + count) % count;
    if (wrapped != stored) engine::Log::Warning(engine::Cat("Crystal scheme ", stored, " wrapped to ", wrapped));
    return wrapped;
}

const CrystalLevelProperty& CrystalRushLevelGetterMono::GetCurrentCrystalLevel() {
    return crystalLevel[static_cast<std::size_t>(CurrentScheme())];
}

void CrystalRushLevelGetterMono::NextColorScheme() {
    const auto* builder = GetComponent<MapBuilder>();
    if (!builder || !builder->isCrystalLevel()) return;
    const int next = CurrentScheme() + 1;
    // The step after the last scheme stores 0, so the rotation starts over.
    _wrapper->SetInt(NumberCrystalLevel, next < static_cast<int>(crystalLevel.size()) ? next : 0);
}

}  // namespace game::level

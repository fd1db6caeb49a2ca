/*
 * Passes the animation's two events on to the hostage given through SetHostage, and does nothing
 * at either event while there is no hostage.
 */
#include "game/obstacles/CageAnimationEventMono.h"

namespace game::obstacles {

void CageAnimationEventMono::SetHostage(Hostage& hostage) { _hostage = &hostage; }

Hostage* CageAnimationEventMono::Current() const { return _hostage.Get(); }

void CageAnimationEventMono::StartAnimation() {
    if (Hostage* hostage = Current()) hostage->Release();
}

void CageAnimationEventMono::FinishAnimation() {
    if (Hostage* hostage = Current()) hostage->StartAnimation();
}

}  // namespace game::obstacles

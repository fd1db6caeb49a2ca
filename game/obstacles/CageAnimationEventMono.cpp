#include "game/obstacles/CageAnimationEventMono.h"

namespace game::obstacles {

void CageAnimationEventMono::SetHostage(Hostage& hostage) { _hostage = dynamic_cast<engine::Component*>(&hostage); }

Hostage* CageAnimationEventMono::Current() const { return dynamic_cast<Hostage*>(_hostage.Get()); }

void CageAnimationEventMono::StartAnimation() {
    if (Hostage* hostage = Current()) hostage->Release();
}

void CageAnimationEventMono::FinishAnimation() {
    if (Hostage* hostage = Current()) hostage->StartAnimation();
}

}  // namespace game::obstacles

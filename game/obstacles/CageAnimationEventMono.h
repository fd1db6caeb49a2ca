#pragma once
// The cage: its opening animation's two events release the hostage inside and start its celebration.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/obstacles/Hostage.h"

namespace game::obstacles {

class CageAnimationEventMono final : public engine::Behaviour, public CageAnimationEvent {
public:
    void SetHostage(Hostage& hostage) override;
    void StartAnimation();
    void FinishAnimation();

    bool HasHostage() const { return static_cast<bool>(_hostage); }

private:
    Hostage* Current() const;

    engine::Ref<Hostage> _hostage;
};

}  // namespace game::obstacles

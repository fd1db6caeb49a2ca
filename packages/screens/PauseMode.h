#pragma once
// The game's pause as the pause screen reaches it: two events whose listeners the scene sets.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "packages/screens/IPauseMode.h"

namespace packages::screens {

class PauseMode final : public engine::Behaviour, public IPauseMode {
public:
    void OnEnable() override { _iPauseMode = this; }

    void SetPauseOn() override { PauseOn.Invoke(); }
    void SetPauseOff() override { PauseOff.Invoke(); }
    IPauseMode* GetIPauseMode() const { return _iPauseMode; }

    engine::Event<> PauseOn;
    engine::Event<> PauseOff;

private:
    IPauseMode* _iPauseMode = nullptr;
};

}  // namespace packages::screens

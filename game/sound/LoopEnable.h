#pragma once
// The handle on "LoopHandler" through which the game switches the music and its loop, always at the end
// of the frame that asked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::sound {

class BackGroundSound;

class LoopEnable final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* BackGroundSoundName = "LoopController";

    void Awake() override;

    void TurnLoop(bool enable);
    // Whether the last request switched the music on (it starts a few frames later).
    bool LoopRequested() const { return _loopRequested; }
    void PlayLoopWithSoundSettings();
    void ChangeLoop(int num);
    void SetCrystalLoop();

private:
    engine::Routine PlayAtEndOfFrame(bool enable);
    engine::Routine ChangeAtEndOfFrame(int num);
    BackGroundSound* Music();

    engine::Ref<BackGroundSound> _backGroundSound;
    engine::Ref<packages::screens::IBaseGameWrapper> _gameWrapper;
    bool _loopRequested = false;
};

}  // namespace game::sound

#pragma once
// Bound to screen events: switches the level's music loop on (as the sound setting allows) or off. A
// screen that silenced music already off (the final screen's restart question) does not switch it on
// when it goes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::sound {
class LoopEnable;
}

namespace game::ui {

class LevelLoopForScrees final : public engine::Behaviour {
public:
    static constexpr const char* LoopHandlerObject = "LoopHandler";

    void ActiveLoop();
    void DisactiveLoop();

private:
    sound::LoopEnable* Loop();

    engine::Ref<sound::LoopEnable> _loopEnable;
    bool _resumeOnActive = true;
};

}  // namespace game::ui

/*
 * Pairs two screen events: silencing remembers whether the loop was requested, and the next
 * switch-on resumes it only if it was.
 */
#include "game/ui/LevelLoopForScrees.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/sound/LoopEnable.h"

namespace game::ui {

sound::LoopEnable* LevelLoopForScrees::Loop() {
    // Looked up again whenever the reference is empty.
    if (!_loopEnable) {
        if (const engine::SceneObject* handler = engine::Find(LoopHandlerObject, true)) _loopEnable = handler->GetComponent<sound::LoopEnable>();
        if (!_loopEnable) engine::Log::Error(std::string("LevelLoopForScrees: no LoopEnable on \"") + LoopHandlerObject + "\"");
    }
    return _loopEnable.Get();
}

void LevelLoopForScrees::ActiveLoop() {
    const bool resume = _resumeOnActive;
    // A skip holds for one call only.
    _resumeOnActive = true;
    if (!resume) return;
    if (auto* loop = Loop()) loop->PlayLoopWithSoundSettings();
}

void LevelLoopForScrees::DisactiveLoop() {
    auto* loop = Loop();
    if (loop == nullptr) return;
    // Read before the loop is turned off, so it records the state this screen found.
    _resumeOnActive = loop->LoopRequested();
    loop->TurnLoop(false);
}

}  // namespace game::ui

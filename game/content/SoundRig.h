#pragma once
// The scene objects of sound and cut feedback: "SoundController", "ASMRController" (also so tagged),
// "LoopController" with the music and "LoopHandler" that switches it.
namespace engine {
class SceneObject;
}

namespace game::content {

struct SoundRig {
    engine::SceneObject* soundController = nullptr;
    engine::SceneObject* asmrController = nullptr;
    engine::SceneObject* loopController = nullptr;
    engine::SceneObject* loopHandler = nullptr;
};

SoundRig BuildSoundRig();

}  // namespace game::content

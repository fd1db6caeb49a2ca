#pragma once
// A playable level built in code until the map builder makes the real ones: a raised start block,
// the ground below with a row of cube blocks, a "Danger" spike, a lower "Ground" target, and a
// "Fail" zone under everything.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::content {

inline constexpr const char* SandboxSceneName = "Sandbox";

struct SandboxOptions {
    float startHeight = 10;   // the start block's top above the ground
    int cubeBlocks = 3;       // blocks in the row on the ground, 0 for none
    bool danger = true;
    bool groundTarget = true;
};

// The scene builder; the harness and the program load it.
engine::SceneManager::Builder SandboxLevel(SandboxOptions options = {});
void RegisterSandboxScene();

// Pieces that other scenes and tests reuse.
// A floor box whose top face is at `top`, tagged `tag`, with a trigger skin on top.
engine::SceneObject& GroundBlock(const char* name, const char* tag, float left, float right, float top, float depth = 30);
// The objects every level needs besides the hero: services, level controller, sound, notes, input.
// With the screens scene, its game screen carries the progress bar and the notes panel instead.
void LevelServices(bool screensScene = false);

}  // namespace game::content

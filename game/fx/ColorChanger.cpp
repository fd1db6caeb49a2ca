/*
 * A preset index selects one road texture and a set of cloud and sky colours. OnStart derives the
 * index from the level, SetColors accepts one from any caller, and both reach Apply a fixed step
 * later. Awake must run before OnStart, which uses the wrapper fetched there.
 */
#include "game/fx/ColorChanger.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::fx {

namespace {

template <typename T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void ColorChanger::Awake() {
    _gameWrapper = BaseWrapper();
}

void ColorChanger::OnStart() {
    if (_roadTextures.empty()) {
        engine::Log::Error("ColorChanger has no road textures");
        return;
    }
    // Presets repeat as levels go up: with 4 textures, level 4 gives 0 and level 6 gives 2.
    _presetNum = _gameWrapper->GetСurrentLevel() % static_cast<int>(_roadTextures.size());
    SetColors(_presetNum);
}

void ColorChanger::SetColors(int presetNum) {
    const engine::Scene* active = engine::Scenes().ActiveScene();
    // In this scene nothing is recoloured, though PresetNum still reports the index OnStart chose.
    if (active && active->Name() == BlackWhiteScene) return;
    StartRoutine(ApplyAfterStep(presetNum));
}

engine::Routine ColorChanger::ApplyAfterStep(int presetNum) {
    co_await engine::NextFixedStep();
    Apply(presetNum);
}

// The four lists are checked before anything is written, so a preset missing from one of them
// changes nothing instead of half the scene.
void ColorChanger::Apply(int presetNum) {
    // A preset the lists do not have (a development-panel value) is reported, never indexed.
    if (!InRange(_roadTextures, presetNum) || !InRange(_backGroundContent, presetNum) ||
        !InRange(_TopBackGround, presetNum) || !InRange(_ButtomBackGround, presetNum)) {
        engine::Log::Error(engine::Cat("Colour preset ", presetNum, " does not exist"));
        return;
    }
    const auto index = static_cast<std::size_t>(presetNum);
    for (engine::SceneObject* ground : engine::FindAllWithTag("Ground")) {
        if (auto* renderer = ground->GetComponent<engine::MeshRenderer>()) {
            renderer->GetMaterial().SetTexture("_MainTex", _roadTextures[index]);
        }
    }
    // This changes the material object itself, so whatever shares it takes on the glow as well.
    if (_cloudMaterial) _cloudMaterial->SetColor("_EmissionColor", _backGroundContent[index]);
    if (auto* top = _BackgroundTopSprite.Get()) top->SetColor(_TopBackGround[index]);
    if (auto* top2 = _BackgroundTopSprite2.Get()) top2->SetColor(_TopBackGround[index]);
    if (auto* bottom = _BackgroundButtomSprite.Get()) bottom->SetColor(_ButtomBackGround[index]);
}

}  // namespace game::fx

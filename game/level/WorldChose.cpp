/*
 * Dresses the scene once the map is built. The MapBuilder on the same object supplies the theme
 * index and says whether the level is a crystal one. An ordinary level takes scenery, colours, fog
 * and music loop from its preset and then announces the hostage template; a crystal level takes
 * its look from the current crystal scheme instead. Both ways share the same helpers for scenery
 * and sky.
 */
#include "game/level/WorldChose.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/level/AssertionError.h"
#include "game/level/CrystalRushLevelGetter.h"
#include "game/level/MapBuilder.h"
#include "game/sound/LoopEnable.h"
#include "packages/diagnostics/Utils.h"

namespace game::level {

namespace {

// The back image and the main camera are optional and skipped when absent. The fog settings are
// static, so they are switched on and overwritten whichever world is set.
void SetSky(const engine::Ref<engine::SpriteRenderer>& backImage, engine::Color back, engine::Color camera,
            engine::Color fog, float fogStart, float fogEnd) {
    if (auto* image = backImage.Get()) image->SetColor(back);
    if (auto* main = engine::Camera::Main()) main->backgroundColor = camera;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = fog;
    engine::RenderSettings::fogStartDistance = fogStart;
    engine::RenderSettings::fogEndDistance = fogEnd;
}

void PlaceScenery(const engine::Template& scenery) {
    if (!scenery) return;
    engine::SceneObject& world = engine::Instantiate(scenery, engine::Vec3{}, engine::Quat::Identity());
    world.SetActive(true);
}

}  // namespace

// Returns a reference, so an index outside the list needs a static empty template to refer to.
// Until OnStart has run the index is 0, which means the first theme.
const engine::Template& WorldChose::Hostage() const {
    static const engine::Template none;
    if (_worldId < 0 || _worldId >= static_cast<int>(_mapBackgroundPresets.size())) return none;
    return _mapBackgroundPresets[static_cast<std::size_t>(_worldId)].HostagePrefab();
}

void WorldChose::OnStart() {
    auto* builder = GetComponent<MapBuilder>();
    if (!builder) throw engine::NullReferenceError("WorldChose needs the MapBuilder beside it");
    const int count = static_cast<int>(_mapBackgroundPresets.size());
    if (count == 0) packages::diagnostics::Utils::LogAndCrash("No world themes");
    // With 5 themes, index 7 becomes 2 and -1 becomes 4; adding the count before the second
    // remainder is what keeps a negative index in range. The wrapped value is stored, so WorldId
    // and Hostage agree with the theme shown.
    _worldId = builder->WorldId();
    // A theme index beyond the list wraps into it.
    if (_worldId >= count || _worldId < 0) _worldId = ((_worldId % count) + count) % count;
    sound::LoopEnable* loop = _loopController.Get();
    // The crystal branch returns early, so InitializeCompleted is not raised on such a level.
    if (builder->isCrystalLevel()) {
        SetCrystalWorld();
        if (loop) loop->SetCrystalLoop();
        return;
    }
    if (loop) loop->ChangeLoop(_worldId);
    const MapBackgroundPreset& preset = _mapBackgroundPresets[static_cast<std::size_t>(_worldId)];
    SetWorld(preset);
    // Raised last, so listeners find the scenery, colours and fog already in place.
    InitializeCompleted.Invoke(preset.HostagePrefab());
}

void WorldChose::SetWorld(const MapBackgroundPreset& preset) {
    PlaceScenery(preset.WorldBackPrefab());
    SetSky(_backImage, preset.BackImageColor(), preset.CameraColor(), preset.FogColor(), preset.FogDistance().x,
           preset.FogDistance().y);
}

void WorldChose::SetCrystalWorld() {
    auto* getter = GetComponent<CrystalRushLevelGetter>();
    if (!getter) throw engine::NullReferenceError("WorldChose needs a CrystalRushLevelGetter beside it");
    const CrystalLevelProperty& scheme = getter->GetCurrentCrystalLevel();
    PlaceScenery(scheme.GetPrefab());
    SetSky(_backImage, scheme.GetBackColor(), scheme.GetCameraColor(), scheme.GetFogColor(), CrystalFogStart, CrystalFogEnd);
    if (_crystalMaterial) _crystalMaterial->SetColor("_ColorTint", scheme.GetCrystalColor());
    // A crystal level must have an object tagged "Diamond". The check comes after the scenery and
    // sky are set, so a throw here leaves those changes in place. A diamond without a renderer or
    // a material just keeps its look.
    engine::SceneObject* diamond = engine::FindWithTag("Diamond");
    if (!diamond) throw AssertionError("Diamond game object is null");
    if (auto* renderer = diamond->GetComponentInChildren<engine::MeshRenderer>()) {
        if (renderer->SharedMaterial()) renderer->SharedMaterial()->SetColor("_ColorTint", scheme.GetCrystalColor());
    }
}

}  // namespace game::level

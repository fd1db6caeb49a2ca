#pragma once
// The world chooser on "GameManager": the composition's theme (scenery, colours, fog, music loop) or,
// on a crystal-rush level, the current crystal scheme.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/MapBackgroundPreset.h"

namespace game::sound {
class LoopEnable;
}

namespace game::level {

class WorldChose final : public engine::Behaviour {
public:
    static constexpr float CrystalFogStart = 770;
    static constexpr float CrystalFogEnd = 1400;

    // Called by the map builder once the map is built.
    void OnStart();
    const engine::Template& Hostage() const;
    int WorldId() const { return _worldId; }

    engine::Ref<engine::SpriteRenderer> _backImage;
    std::vector<MapBackgroundPreset> _mapBackgroundPresets;
    engine::Ref<sound::LoopEnable> _loopController;
    engine::MaterialPtr _crystalMaterial;

    // Raised with the theme's hostage template once an ordinary world is set.
    engine::Event<const engine::Template&> InitializeCompleted;

private:
    void SetWorld(const MapBackgroundPreset& preset);
    void SetCrystalWorld();

    int _worldId = 0;
};

}  // namespace game::level

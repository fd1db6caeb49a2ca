#pragma once
// The level's colour preset on "GameManager": road texture, cloud glow and sky colours, chosen by level.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::screens {
class IBaseGameWrapper;
}

namespace game::fx {

class ColorChanger final : public packages::screens::BaseScreenController {
public:
    static constexpr const char* BlackWhiteScene = "SampleScene-blackwhite";

    void Awake() override;

    // Chooses the preset of the current level and applies it; called once the map is built.
    void OnStart();
    void SetColors(int presetNum);
    int PresetNum() const { return _presetNum; }

    engine::Ref<engine::SpriteRenderer> _BackgroundTopSprite;
    engine::Ref<engine::SpriteRenderer> _BackgroundTopSprite2;
    engine::Ref<engine::SpriteRenderer> _BackgroundButtomSprite;
    std::vector<engine::Color> _TopBackGround;
    std::vector<engine::Color> _ButtomBackGround;
    std::vector<engine::Color> _backGroundContent;
    engine::MaterialPtr _cloudMaterial;
    engine::MaterialPtr _roadMaterial;
    std::vector<std::shared_ptr<const engine::Texture>> _roadTextures;

private:
    engine::Routine ApplyAfterStep(int presetNum);
    void Apply(int presetNum);

    int _presetNum = 0;
    engine::Ref<packages::screens::IBaseGameWrapper> _gameWrapper;
};

}  // namespace game::fx

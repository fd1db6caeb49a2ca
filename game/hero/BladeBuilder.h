#pragma once
// The visible blade: segment and tip pieces of the chosen blade preset, stacked to the shaft's length.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::level {

class BladeBuilder final : public engine::Behaviour {
public:
    static constexpr float BladeZScale = 2.061771f;
    static constexpr float BladeXScale = 0.40591f;
    static constexpr const char* BladeSetKey = "BladeSet";
    static constexpr float MinTipSize = 0.7f;
    static constexpr float SegmentLength = 5.0f;

    void Start() override;
    void OnEnable() override;

    void UpdateBladeSize(bool isBreake, bool updateForShop);
    void ClearAll();
    void UpdateScin(int num);
    void ExampleUpdateBlade(int targetIndex, bool updateForShop);

    int PresetNum() const { return _presetNum; }
    int PresetCount() const { return static_cast<int>(_bladeBase.size()); }
    const std::vector<engine::Ref<engine::SceneObject>>& Stairs() const { return _stairs; }
    int BladeHeight() const { return _bladeHeight; }

    // One preset: its segment and tip templates and the tip's height.
    void AddPreset(engine::Template segment, engine::Template tip, float tipHeight);

    engine::Ref<engine::Transform> _bladeTransform;

private:
    // Copies made by Instantiate are not the original builder.
    struct Origin {
        bool original = true;
        Origin() = default;
        Origin(const Origin&) : original(false) {}
        Origin& operator=(const Origin&) = delete;
    };

    void Build(float size);
    void ChoosePreset(int num);
    engine::SceneObject& MakePiece(const engine::Template& piece, float y, float yScale);

    std::vector<engine::Template> _bladeBase;
    std::vector<engine::Template> _bladePicks;
    std::vector<float> _picksHeight;
    std::vector<engine::Ref<engine::SceneObject>> _stairs;
    int _bladeHeight = 0;
    float _lastBladeSize = 0;
    int _presetNum = 1;
    Origin _origin;
};

}  // namespace game::level

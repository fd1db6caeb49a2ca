#pragma once
// Colours a block by height: rows of cubes blend from one colour at the bottom to the other at the top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::level {

class ColorsHolder;

class ColorSet final : public engine::Behaviour {
public:
    static constexpr float RowTolerance = 0.2f;
    static constexpr int MaxRowPasses = 500;

    ColorSet() = default;
    ColorSet(engine::Color color1, engine::Color color2, bool randomizeColor)
        : _randomizeColor(randomizeColor), _color2(color2), _color1(color1) {}

    void Start() override;

    // Drops destroyed objects from every row.
    std::vector<std::vector<engine::Ref<engine::SceneObject>>>& ClearList();

    std::vector<std::vector<engine::Ref<engine::SceneObject>>> list;  // the rows, highest first
    std::vector<engine::Ref<engine::SceneObject>> listFirst;          // the first cube of each row
    std::vector<engine::Ref<engine::SceneObject>> block;              // cubes not yet given a row

    float Ymax = 0;
    float Ymin = 0;

    engine::Color Color1() const { return _color1; }
    engine::Color Color2() const { return _color2; }

private:
    void SortByHeight();
    void ColourRows();

    bool _randomizeColor = true;
    engine::Color _color2;
    engine::Color _color1;
    engine::Ref<ColorsHolder> _colorsHolder;
};

}  // namespace game::level

#pragma once
// The scene's colour pairs for blocks: entry i of both arrays forms pair i.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::level {

class ColorsHolder final : public engine::Behaviour {
public:
    ColorsHolder() = default;
    ColorsHolder(std::vector<engine::Color> color1, std::vector<engine::Color> color2)
        : _color1(std::move(color1)), _color2(std::move(color2)) {}

    // Pairs present in both arrays.
    int PairCount() const { return static_cast<int>(std::min(_color1.size(), _color2.size())); }
    const std::vector<engine::Color>& Color1() const { return _color1; }
    const std::vector<engine::Color>& Color2() const { return _color2; }

private:
    std::vector<engine::Color> _color1;
    std::vector<engine::Color> _color2;
};

}  // namespace game::level

#pragma once
// The 3D text of a finish object: the reward it shows, drawn as block letters (runs of small cubes on a
// 3 × 5 grid per character), rebuilt whenever the text changes. Digits and "X" are drawn; any other
// character leaves a gap.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game::finish {

class RewardLabel final : public engine::Behaviour {
public:
    static constexpr int GlyphColumns = 3;
    static constexpr int GlyphRows = 5;

    void Start() override { Rebuild(); }
    void LateUpdate() override {
        if (text != _built) Rebuild();
    }

    // Cubes that draw the current text (after the next frame's rebuild).
    int PixelRuns() const { return _runs; }
    // Which cells of a character's 3 × 5 grid are lit, row by row from the top; null when not drawn.
    static const char* Glyph(char c);

    std::string text;
    float pixelSize = 0.6f;  // one grid cell in units; the label is centred on its object
    engine::MaterialPtr material;

private:
    void Rebuild();

    std::string _built;
    int _runs = 0;
};

}  // namespace game::finish

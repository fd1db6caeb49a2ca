/*
 * Draws the label's text as small cubes under a child object. Rebuild removes the previous child,
 * then looks each character up with Glyph and lays its lit cells out centred on the label's
 * origin. Empty text leaves no glyphs.
 */
#include "game/finish/RewardLabel.h"

#include <array>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace game::finish {

namespace {

constexpr const char* kGlyphsName = "Glyphs";
constexpr std::array<const char*, 10> kDigits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};
constexpr const char* kCross = "101101010101101";

// One material shared by the labels that have none of their own, made on first use.
const engine::MaterialPtr& DefaultMaterial() {
    static const engine::MaterialPtr material =
        engine::MakeMaterial("RewardLabel", engine::ShaderKind::Unlit, {1, 1, 1, 1});
    return material;
}

}  // namespace

// Null for characters without a shape; otherwise the result points to static text and is not to be
// freed.
const char* RewardLabel::Glyph(char c) {
    if (c >= '0' && c <= '9') return kDigits[static_cast<std::size_t>(c - '0')];
    if (c == 'X' || c == 'x') return kCross;
    return nullptr;
}

void RewardLabel::Rebuild() {
    _built = text;
    _runs = 0;
    engine::SceneObject& self = Object();
    if (engine::SceneObject* old = self.FindChild(kGlyphsName)) engine::DestroyImmediate(*old);
    if (text.empty()) return;
    engine::SceneObject& glyphs = self.CreateChild(kGlyphsName);
    const engine::MaterialPtr& look = material ? material : DefaultMaterial();
    // A character is 3 cells wide with a one-cell gap after it.
    const float advance = static_cast<float>(GlyphColumns + 1) * pixelSize;
    // The gap after the last character is left out: for "200", three advances of 4 cells less 1
    // give 11, so the characters start at -5.5, -1.5 and 2.5 cells.
    const float width = advance * static_cast<float>(text.size()) - pixelSize;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* cells = Glyph(text[i]);
        // Skipped, but its place stays empty because the width counts it.
        if (cells == nullptr) continue;
        const float left = -width * 0.5f + advance * static_cast<float>(i);
        for (int row = 0; row < GlyphRows; ++row) {
            // Lit cells next to each other in a row become one cube.
            for (int col = 0; col < GlyphColumns;) {
                if (cells[row * GlyphColumns + col] != '1') {
                    ++col;
                    continue;
                }
                // A row of 111 gives one cube 3 cells wide, and 101 gives two cubes of one cell.
                int end = col;
                while (end < GlyphColumns && cells[row * GlyphColumns + end] == '1') ++end;
                engine::SceneObject& run = glyphs.CreateChild("Run");
                const float span = static_cast<float>(end - col);
                // Row 0 is the top one, so the row index is flipped for y.
                run.SetLocalPosition({left + (static_cast<float>(col) + span * 0.5f) * pixelSize,
                                      (static_cast<float>(GlyphRows - 1 - row) + 0.5f - GlyphRows * 0.5f) * pixelSize, 0});
                run.SetLocalScale({span * pixelSize, pixelSize, pixelSize * 0.5f});
                run.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, look);
                ++_runs;
                col = end;
            }
        }
    }
}

}  // namespace game::finish

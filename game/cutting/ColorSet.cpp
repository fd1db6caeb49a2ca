/*
 * Splits a block's cubes into rows by height and tints the rows with a blend of two colours. Start
 * settles the colours, gathers the active cubes into block, sorts them highest first and reads
 * Ymax and Ymin from the two ends. ColourRows then peels rows off the front of block, so it needs
 * both that order and that range.
 */
#include "game/cutting/ColorSet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/cutting/ColorsHolder.h"
#include "game/cutting/CutableObject.h"
#include "game/cutting/FinderDeepChildren.h"

namespace game::level {

namespace {

float Height(const engine::Ref<engine::SceneObject>& cube) { return cube->Position().y; }

}  // namespace

void ColorSet::Start() {
    _colorsHolder = engine::FindObjectOfType<ColorsHolder>();
    if (const ColorsHolder* holder = _colorsHolder.Get(); holder != nullptr && _randomizeColor) {
        const int pairs = holder->PairCount();
        if (pairs > 0) {
            // One index serves both arrays, crosswise: the holder's first array gives _color2, the
            // top colour, and its second gives the bottom one.
            const int a = engine::Random::Range(0, pairs);
            _color1 = holder->Color2()[static_cast<std::size_t>(a)];
            _color2 = holder->Color1()[static_cast<std::size_t>(a)];
        }
    }
    for (CutableObject* cube : FinderDeepChildren::FindDeepChild(Object())) block.emplace_back(&cube->Object());
    if (block.empty()) return;
    SortByHeight();
    Ymax = Height(block.front());
    Ymin = Height(block.back());
    ColourRows();
}

void ColorSet::SortByHeight() {
    // Highest first; neighbours of equal height trade places too, which decides a row's first cube.
    // The passes compare n^2 pairs, so they run over heights read once and the cubes' places, not
    // over world heights derived at each comparison.
    const std::size_t n = block.size();
    std::vector<float> heights;
    std::vector<std::size_t> order;
    heights.reserve(n);
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        heights.push_back(Height(block[i]));
        order.push_back(i);
    }
    // The full n passes matter for ties: heights 2, 2, 1 make three passes that each swap the
    // first two cubes, so the second ends in front. Stopping early could change whose material a
    // row copies.
    for (std::size_t pass = 0; pass < n; ++pass) {
        for (std::size_t j = 0; j + 1 < n; ++j) {
            if (heights[j] <= heights[j + 1]) {
                std::swap(heights[j], heights[j + 1]);
                std::swap(order[j], order[j + 1]);
            }
        }
    }
    std::vector<engine::Ref<engine::SceneObject>> sorted;
    sorted.reserve(n);
    for (const std::size_t i : order) sorted.push_back(std::move(block[i]));
    block = std::move(sorted);
}

void ColorSet::ColourRows() {
    const float span = Ymax - Ymin;
    for (int pass = 0; pass < MaxRowPasses && !block.empty(); ++pass) {
        const float top = Height(block.front());
        std::vector<engine::Ref<engine::SceneObject>> row;
        std::vector<engine::Ref<engine::SceneObject>> rest;
        // Distance is taken from the row's top, not between neighbours: 1.0 and 0.85 share a row,
        // but 0.7 starts the next.
        for (auto& cube : block) {
            (std::fabs(Height(cube) - top) < RowTolerance ? row : rest).push_back(std::move(cube));
        }
        block = std::move(rest);
        listFirst.push_back(row.front());
        list.push_back(row);
        // The last permitted row is listed but not tinted; cubes below it stay in block.
        if (pass == MaxRowPasses - 1) continue;

        // All cubes at one height count as the top row.
        const float t = span > 0 ? (Height(row.front()) - Ymin) / span : 1.0f;
        // With Ymin 1 and Ymax 3, a row at 2 has t = 0.5, an even mix.
        const engine::Color colour = engine::Lerp(_color1, _color2, t);
        auto* firstRenderer = row.front()->GetComponent<engine::MeshRenderer>();
        if (firstRenderer == nullptr) continue;
        auto rowMaterial = std::make_shared<engine::Material>(firstRenderer->GetMaterial());
        rowMaterial->SetColor("_ColorTint", colour);
        rowMaterial->SetColor("_RimColor", colour);
        for (const auto& cube : row) {
            if (auto* renderer = cube->GetComponent<engine::MeshRenderer>()) renderer->SetMaterial(rowMaterial);
        }
    }
}

std::vector<std::vector<engine::Ref<engine::SceneObject>>>& ColorSet::ClearList() {
    for (auto& row : list) {
        // Emptied rows stay in list, so its indexes still match listFirst.
        std::erase_if(row, [](const engine::Ref<engine::SceneObject>& cube) { return !cube; });
    }
    return list;
}

}  // namespace game::level

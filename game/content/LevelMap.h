#pragma once
// What a level scene needs for the map: the level store on "LevelCompositionLoader" and, on
// "GameManager", the map builder, the world chooser, the crystal schemes, the colour changer and the
// level digits, with the billboards and the sky they move and colour.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::content {

struct FinishSet {
    engine::Template firstLevels;
    engine::Template crystal;
    std::vector<engine::Template> base;
    std::vector<engine::Template> advanced;  // levels 22, 29, 36, 43
    std::vector<engine::Template> combined;  // from level 50
    engine::Template shop1;
    engine::Template shop2;
};

// Flat finish roads named after the finishes they stand in for, until those templates exist.
FinishSet PlaceholderFinishes();

// "LevelCompositionLoader" with the store over the authored table and the next-level chooser; the
// block library is registered first so the table resolves against it.
engine::SceneObject& LevelStore();
// Everything of the map on the given "GameManager" object.
void MapRig(engine::SceneObject& gameManager, const FinishSet& finishes);

}  // namespace game::content

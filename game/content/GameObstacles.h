#pragma once
// The block template library of the resource folder "GameObstacles": cube blocks of several shapes, flat
// road, steps, gaps over a fail pit, "Danger" slabs, "Fail" spikes, and the crystal-rush pieces.
// Template names are "<kind>-<shape>-<id>"; compositions name blocks by the id.
#include <string>
#include <vector>

namespace game::content {

// Registers the library once per run (later calls do nothing).
void RegisterGameObstacles();

// What the composition generator and the tests need to know of each template.
struct ObstacleInfo {
    std::string name;
    std::string id;
    float length = 0;
    float rise = 0;
    float gap = 0;      // width without ground the hero must cross
    float hazard = 0;   // width of a "Danger" or "Fail" piece on the road
    bool crystal = false;
    int difficulty = 0; // 0 easiest
};
const std::vector<ObstacleInfo>& GameObstacleCatalogue();

}  // namespace game::content

/*
 * Builds the list of obstacle blocks a level can be put together from, each a pair of plain data
 * and a function that fills a scene object. Small factory functions turn a few numbers into such a
 * pair, so the recorded length, gap or hazard comes from the same values the builder uses.
 * Entries() makes the list on first use and adds the interactive templates last. The catalogue
 * copies out the data half, while registration hands name and builder to the resource folder, so
 * both present the same blocks under the same names.
 */
#include "game/content/GameObstacles.h"

#include <functional>

#include "engine/assets/Resources.h"
#include "game/content/ObstacleTemplates.h"
#include "game/content/SegmentParts.h"
#include "game/obstacles/ObstacleAnimationEvents.h"
#include "game/level/LevelComposition.h"

namespace game::content {

namespace {

using Build = std::function<void(engine::SceneObject&)>;

// Keeps what is known about a block next to the code that builds it, so a block cannot be listed
// without its builder.
struct Entry {
    ObstacleInfo info;
    Build build;
};

// A block of cubes on flat road, starting `margin` units in.
Entry CubeBlockEntry(const char* shape, const char* id, BlockShape kind, int columns, int rows, float length,
                     int difficulty) {
    const float margin = 3;
    // The values after the length fill rise, gap, hazard, crystal and difficulty by position, so a
    // change to the field order of ObstacleInfo must be carried into each factory here. "Wall"
    // with "W3" gives the name "Cube-Wall-W3".
    ObstacleInfo info{std::string("Cube-") + shape + "-" + id, id, length, 0, 0, 0, false, difficulty};
    // The lambda copies what it uses because it runs after this function has returned; captured
    // references would point at dead locals.
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length);
                // The level's face reacts to how much of each such block the hero cut.
                AddCubes(root, {.shape = kind, .columns = columns, .rows = rows, .emojiGroup = true}, {margin, 0, 0});
                AddKeyPoint(root, {length - 1.5f, 1, 0});
            }};
}

Entry FlatEntry(const char* id, float length) {
    ObstacleInfo info{std::string("Road-Flat-") + id, id, length, 0, 0, 0, false, 0};
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length);
                AddKeyPoint(root, {length / 2, 1, 0});
            }};
}

// The road changes height halfway: the strip closes at the old height and reopens at the new one.
Entry StepEntry(const char* shape, const char* id, float rise, int difficulty) {
    const float length = 8;
    ObstacleInfo info{std::string("Road-") + shape + "-" + id, id, length, rise, 0, 0, false, difficulty};
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length, rise);
                // Both calls share x = 4 and differ only in height: for U2 the strip closes at (4,
                // 0) and reopens at (4, 2), for D2 it reopens at (4, -2).
                AddMeshEnd(root, {length / 2, 0, 0});
                AddMeshStart(root, {length / 2, rise, 0});
            }};
}

// No road between 3 and 3 + gap; a "Fail" pit waits below.
Entry GapEntry(const char* id, float gap, int difficulty, bool crystal = false) {
    const float lead = 3;
    // Three units of road stay on either side of the hole: G5 is 3 + 5 + 3 = 11 long, with the
    // hole from 3 to 8.
    const float length = lead + gap + 3;
    const std::string name = crystal ? std::string("Crystal-Gap-") + id : std::string("Road-Gap-") + id;
    ObstacleInfo info{name, id, length, 0, gap, 0, crystal, difficulty};
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length);
                AddMeshEnd(root, {lead, 0, 0});
                AddMeshStart(root, {lead + gap, 0, 0});
                // The pit is wider than the hole by two units at both ends, which leaves room for
                // a slanting fall: G5 has its hole from 3 to 8 and its pit from 1 to 10.
                AddFail(root, lead - 2, gap + 4, 2, -14);
                if (crystal) AddDiamond(root, {lead + gap / 2, 4, 0});
            }};
}

Entry HazardEntry(const char* shape, const char* id, float width, bool danger, int difficulty) {
    const float lead = 4;
    // Four units of road lie before and after the hazard: X3 is 4 + 3 + 4 = 11 long, with the slab
    // from 4 to 7 and the key point at 9.5.
    const float length = lead + width + 4;
    ObstacleInfo info{std::string("Hazard-") + shape + "-" + id, id, length, 0, 0, width, false, difficulty};
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length);
                // The width goes into the info's hazard field on either branch, so there only the
                // name tells a slab from spikes.
                if (danger) {
                    AddDanger(root, lead, width, 0.6f);
                } else {
                    AddFail(root, lead, width, 0.8f, 0);
                }
                AddKeyPoint(root, {length - 1.5f, 1, 0});
            }};
}

Entry CrystalEntry(const char* shape, const char* id, BlockShape kind, int columns, int rows, float length,
                   int diamonds) {
    ObstacleInfo info{std::string("Crystal-") + shape + "-" + id, id, length, 0, 0, 0, true, 0};
    return {info, [=](engine::SceneObject& root) {
                AddSegment(root, length);
                AddCubes(root, {.shape = kind, .columns = columns, .rows = rows, .colourByHeight = false}, {3, 0, 0},
                         true);
                // Diamonds hang in a row two units apart, starting where the cubes start and 1.5
                // above the row count: C1 has three rows and three diamonds, at x = 3, 5 and 7 and
                // y = 4.5.
                for (int d = 0; d < diamonds; ++d) {
                    AddDiamond(root, {3 + static_cast<float>(d) * 2.0f, static_cast<float>(rows) + 1.5f, 0});
                }
            }};
}

const std::vector<Entry>& Entries() {
    // Filled on the first call and kept for the whole run, so the reference handed out stays
    // valid, and the interactive templates are asked for only when the list is first needed.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.push_back(FlatEntry("F8", 8));
        e.push_back(FlatEntry("F16", 16));
        e.push_back(CubeBlockEntry("Wall", "W3", BlockShape::Wall, 3, 3, 8, 0));
        e.push_back(CubeBlockEntry("Wall", "W5", BlockShape::Wall, 4, 5, 9, 0));
        e.push_back(CubeBlockEntry("Wall", "W8", BlockShape::Wall, 4, 8, 10, 1));
        e.push_back(CubeBlockEntry("Wall", "W12", BlockShape::Wall, 5, 12, 11, 2));
        e.push_back(CubeBlockEntry("Stairs", "S6", BlockShape::Stairs, 6, 6, 11, 1));
        e.push_back(CubeBlockEntry("Stairs", "S10", BlockShape::Stairs, 8, 10, 13, 2));
        e.push_back(CubeBlockEntry("Pyramid", "P6", BlockShape::Pyramid, 10, 6, 15, 1));
        e.push_back(CubeBlockEntry("Pyramid", "P10", BlockShape::Pyramid, 14, 10, 19, 2));
        e.push_back(CubeBlockEntry("Tower", "T10", BlockShape::Tower, 6, 10, 8, 1));
        e.push_back(CubeBlockEntry("Tower", "T16", BlockShape::Tower, 6, 16, 8, 3));
        e.push_back(StepEntry("StepUp", "U2", 2, 1));
        e.push_back(StepEntry("StepDown", "D2", -2, 1));
        e.push_back(GapEntry("G3", 3, 1));
        e.push_back(GapEntry("G5", 5, 2));
        e.push_back(GapEntry("G6", 6, 3));
        e.push_back(HazardEntry("Danger", "X2", 2, true, 2));
        e.push_back(HazardEntry("Danger", "X3", 3, true, 3));
        e.push_back(HazardEntry("Spikes", "K2", 2, false, 2));
        e.push_back(HazardEntry("Spikes", "K1", 1, false, 3));
        e.push_back(CrystalEntry("Field", "C1", BlockShape::Wall, 6, 3, 11, 3));
        e.push_back(CrystalEntry("Wall", "C2", BlockShape::Wall, 4, 8, 9, 2));
        e.push_back(CrystalEntry("Pile", "C3", BlockShape::Pyramid, 10, 5, 15, 4));
        e.push_back(CrystalEntry("Row", "C4", BlockShape::Wall, 8, 2, 13, 4));
        e.push_back(GapEntry("C5", 3, 1, true));
        for (const ObstacleTemplate& t : InteractiveObstacleTemplates()) e.push_back({t.info, t.build});
        return e;
    }();
    return entries;
}

}  // namespace

// Copies only the info of each entry, in the order of Entries(), once; later calls return the same
// vector.
const std::vector<ObstacleInfo>& GameObstacleCatalogue() {
    static const std::vector<ObstacleInfo> catalogue = [] {
        std::vector<ObstacleInfo> out;
        for (const Entry& entry : Entries()) out.push_back(entry.info);
        return out;
    }();
    return catalogue;
}

void RegisterGameObstacles() {
    // The initialiser of a function-local static runs a single time, which is what makes repeated
    // calls harmless; the value itself carries no meaning.
    static const bool registered = [] {
        // The animation events come before the templates, so they are in place by the time a block
        // can be fetched from the folder.
        obstacles::RegisterObstacleAnimationEvents();
        for (const Entry& entry : Entries()) {
            engine::Resources::Register(level::GameObstaclesFolder, {entry.info.name, entry.build});
        }
        return true;
    }();
    (void)registered;
}

}  // namespace game::content

/*
 * Builds a small level world for map tests: segment templates of known length are registered in
 * one folder, level rows are parsed from table text against them, and a scene is filled with the
 * level store, the hero, the map builder and the world themes. MapSceneOptions passes into
 * MapGame, which hands BuildMapScene to the harness as scene setup; nothing is laid out until
 * Build steps the game. The template folder and the preferences are shared state, refilled or
 * rewritten with each scene. A test that needs other preferences or extra components must
 * therefore set them between constructing MapGame and the first step.
 */
#pragma once
// A headless world with the level store and the map builder over small fixture templates whose lengths
// are known, so map positions can be checked exactly.
#include <functional>
#include <string>
#include <vector>

#include "game/testing/GameHarness.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "game/content/SegmentParts.h"
#include "game/level/CrystalRushLevelGetterMono.h"
#include "game/level/LevelCompositionLoader.h"
#include "game/level/LevelCompositionTable.h"
#include "game/level/MapBuilder.h"
#include "game/level/NextLevelPreLoadComponent.h"
#include "game/level/WorldChose.h"
#include "packages/availability/ServicesAvailabilityComponent.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/remote-config/RemoteConfigComponent.h"
#include "packages/screens/BaseGameWrapper.h"

namespace tests {

// Registration and lookup must name the same folder, or no identifier in a fixture row would find
// its template.
inline constexpr const char* FixtureFolder = "FixtureObstacles";

// A segment template of the given length and rise; key points and ground marks on request.
inline engine::Template Segment(const std::string& name, float length, float rise = 0, int keyPoints = 0,
                                bool gap = false, bool diamond = false) {
    // Captures by value because the lambda runs when the template is instantiated, after Segment
    // has returned and its arguments are gone.
    return {name, [=](engine::SceneObject& root) {
                game::content::AddSegment(root, length, rise);
                for (int k = 0; k < keyPoints; ++k) game::content::AddKeyPoint(root, {1.0f + static_cast<float>(k), 1, 0});
                // Ground stops one unit into the segment and resumes one unit before its end. A
                // gap segment of length 10 placed at x 19 therefore has no ground from 20 to 28.
                if (gap) {
                    game::content::AddMeshEnd(root, {1, 0, 0});
                    game::content::AddMeshStart(root, {length - 1, 0, 0});
                }
                if (diamond) game::content::AddDiamond(root, {1, 2, 0});
            }};
}

// The last part of each name is the identifier that rows use, so "A" finds Fix-Short-A. Clearing
// first drops templates a test added earlier and keeps repeated calls from registering a name
// twice; extra templates must be registered after this call.
inline void RegisterFixtureLibrary() {
    engine::Resources::ClearFolder(FixtureFolder);
    engine::Resources::Register(FixtureFolder, Segment("Fix-Short-A", 5));
    engine::Resources::Register(FixtureFolder, Segment("Fix-Long-B", 12, 2));
    engine::Resources::Register(FixtureFolder, Segment("Fix-Keyed-K", 6, 0, 2));
    engine::Resources::Register(FixtureFolder, Segment("Fix-Gap-G", 10, 0, 0, true));
    engine::Resources::Register(FixtureFolder, Segment("Fix-Crystal-C", 7, 0, 0, false, true));
}

// Levels given as table text against the fixture library; padded to `padTo` rows (crystal layouts at
// every seventh index), since the next-level chooser draws up to index 118.
inline engine::AssetList FixtureLevels(const std::vector<std::string>& rows, std::size_t padTo = 0) {
    RegisterFixtureLibrary();
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    // Counts each given string as one composition. When padding is used, rows must hold no comment
    // or empty line: the parser gives those no index, so the crystal layouts would land one place
    // early for each of them.
    for (std::size_t i = rows.size(); i < padTo; ++i) {
        text += "Pad" + std::to_string(i) + (i % 7 == 6 ? "\t0\tcrystal\tC\n" : "\t0\t-\tA\n");
    }
    return game::level::LevelCompositionTable::Parse(text, FixtureFolder);
}

// The level is one-based: level 1 plays the first row, at index 0. An empty keyObject means that
// no key is placed, even on a flagged block.
struct MapSceneOptions {
    std::vector<std::string> rows{"L1\t0\t-\tA\tB", "L2\t1\t-\tB\tA"};
    int level = 1;
    bool randomize = false;
    int shopStartLevel = 12;
    engine::Template keyObject;
    int themes = 2;
};

inline engine::Template Named(const std::string& name, float length = 20) { return Segment(name, length); }

// Builds the scene; nothing has started until the harness steps.
inline void BuildMapScene(const MapSceneOptions& o) {
    // Both settings are written for each scene, so a value left by an earlier one cannot decide
    // the level or the finish.
    engine::Preferences::SetInt("randomize_levels", o.randomize ? 1 : 0);
    engine::Preferences::SetInt("shop_start_level", o.shopStartLevel);
    engine::CreateObject("AnalyticsManager").AddComponent<packages::availability::ServicesAvailabilityComponent>();
    engine::SceneObject& config = engine::CreateObject("RemoteConfig");
    config.SetTag(std::string(packages::remoteconfig::RemoteConfigTag));
    config.AddComponent<packages::remoteconfig::RemoteConfigComponent>();

    engine::SceneObject& store = engine::CreateObject("LevelCompositionLoader");
    store.AddComponent<packages::screens::BaseGameWrapper>().SetLevel(o.level);
    store.AddComponent<game::level::LevelCompositionLoader>(FixtureLevels(o.rows, 120));
    store.AddComponent<game::level::NextLevelPreLoadComponent>();

    engine::SceneObject& hero = engine::CreateObject("Hero");
    // Gravity starts off, so the hero does not fall while there is no ground; once the map is
    // built it is expected to be on.
    hero.AddComponent<engine::RigidBody>().SetUseGravity(false);

    engine::SceneObject& manager = engine::CreateObject("GameManager");
    auto& builder = manager.AddComponent<game::level::MapBuilder>();
    builder._startBlock = Named("Start", 14);
    // Strip checks build on this base scale: ground from x 0 to 20 must end up with an x scale of
    // 0.2 + 20.
    builder._groundCube = {"Ground", [](engine::SceneObject& root) {
                               root.SetLocalScale({0.2f, 30, 30});
                               root.CreateChild("Top");
                           }};
    builder._finishForFirstLevels = Named("FirstFinish");
    builder._crystalFinishBlock = Named("CrystalFinish");
    builder._baseFinishBlock = {Named("Base0"), Named("Base1"), Named("Base2")};
    builder._advancedFinishBlocks = {Named("Adv0"), Named("Adv1"), Named("Adv2"), Named("Adv3")};
    builder._combinedFinishBlock = {Named("Comb0"), Named("Comb1")};
    builder.shopSegment1 = Named("Shop1");
    builder.shopSegment2 = Named("Shop2");
    builder._keyObject = o.keyObject;
    // The three billboards start at the origin, which is how a test recognises one that was not
    // moved.
    builder.startingVideoAd = &engine::CreateObject("StartingVideoAd");
    builder.continuingVideoAd = &engine::CreateObject("ContinuingVideoAd");
    builder.endingVideoAd = &engine::CreateObject("EndingVideoAd");

    auto& world = manager.AddComponent<game::level::WorldChose>();
    for (int t = 0; t < o.themes; ++t) {
        const float f = static_cast<float>(t);
        // Colours and fog distances carry the preset's index, so a test can tell which preset was
        // applied: index 1 gives fog colour (0, 1, 0, 1) from 11 to 101.
        world._mapBackgroundPresets.emplace_back(Named("Scenery" + std::to_string(t)), engine::Template{},
                                                 engine::Color{f, 0, 0, 1}, engine::Color{0, f, 0, 1},
                                                 engine::Color{0, 0, f, 1}, engine::Vec2{10 + f, 100 + f});
    }
    world._crystalMaterial = engine::MakeMaterial("Crystal", engine::ShaderKind::RimTint);
    auto& schemes = manager.AddComponent<game::level::CrystalRushLevelGetterMono>();
    // Only the red value differs between the two schemes' colours, 0.1 against 0.2, and it
    // identifies the scheme that tinted the crystal material.
    schemes.crystalLevel = {{Named("CrystalWorld0"), {}, {}, {0.1f, 0, 0, 1}, {}},
                            {Named("CrystalWorld1"), {}, {}, {0.2f, 0, 0, 1}, {}}};
}

struct MapGame {
    game::testing::Game game;
    explicit MapGame(const MapSceneOptions& options)
        : game(game::testing::Game::WithScene([options](engine::Scene&) { BuildMapScene(options); })) {}
    game::level::MapBuilder& Builder() { return *engine::Find("GameManager")->GetComponent<game::level::MapBuilder>(); }
    // Runs until the map is built (the load completes on a later frame).
    bool Build() {
        // The result is false when the limit runs out first, so callers assert on it before
        // looking at placed objects.
        return game.RunUntil([&] { return Builder().MapBuilt(); }, 30);
    }
};

}  // namespace tests

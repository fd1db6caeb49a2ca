/*
 * Sets up the map side of a level scene. LevelStore makes the object that holds the level
 * compositions, and MapRig adds the map components to the game manager and creates the billboards,
 * sky, clouds and digit parent they work on. The finish templates come in from the caller as a
 * FinishSet, which PlaceholderFinishes can supply. Clouds and colour changer are tied together by
 * the shared cloud material, so a change to it shows on every puff.
 */
#include "game/content/LevelMap.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/GameObstacles.h"
#include "game/content/LevelMaterials.h"
#include "game/content/MapFixtures.h"
#include "game/content/PickupTemplates.h"
#include "game/content/SkyPictures.h"
#include "game/content/WorldThemes.h"
#include "game/fx/ColorChanger.h"
#include "game/level/CrystalRushLevelGetterMono.h"
#include "game/level/LevelCompositionLoader.h"
#include "game/level/LevelCompositionTable.h"
#include "game/level/LevelLoaderFactory.h"
#include "game/level/MapBuilder.h"
#include "game/level/NextLevelPreLoadComponent.h"
#include "game/level/StartLevelDigits.h"
#include "game/level/WorldChose.h"
#include "game/sound/LoopEnable.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::content {

namespace {

// Layers of the backdrop, back to front: the horizon colour, the sky colour fading in above it, the hills.
enum SkyLayer { Horizon, SkyAbove, Hills };

// The position is the centre of the picture, and the layer becomes the sorting order, so a higher
// layer is drawn over a lower one. Without a picture the sprite is a plain coloured area.
engine::SpriteRenderer& Sky(const char* name, engine::Vec3 position, engine::Vec2 size, engine::Color colour, SkyLayer layer,
                            std::shared_ptr<const engine::Texture> picture = nullptr) {
    engine::SceneObject& sky = engine::CreateObject(name);
    sky.SetPosition(position);
    engine::Sprite sprite;
    sprite.size = size;
    sprite.texture = std::move(picture);
    auto& renderer = sky.AddComponent<engine::SpriteRenderer>(sprite, colour);
    renderer.sortingOrder = layer;
    return renderer;
}

// Puffs of the cloud material, whose glow the level's colour preset sets, strung along the level high
// behind it; the pattern repeats so every level has the same sky.
void Clouds() {
    struct Puff {
        float x, y, size;
    };
    // Each puff is an offset from its cloud's centre and a size, which is stretched below into a
    // flattened ball: size 10 becomes 14 by 8 by 6.
    static constexpr Puff kCloud[] = {{0, 0, 14}, {9, -2, 10}, {-9, -3, 9}, {4, 4, 9}};
    static constexpr float kRows[][2] = {{-20, 62}, {45, 78}, {100, 55}, {150, 84}, {205, 66}};
    engine::SceneObject& clouds = engine::CreateObject("Clouds");
    for (int repeat = 0; repeat < 5; ++repeat) {
        for (const auto& at : kRows) {
            engine::SceneObject& cloud = clouds.CreateChild("Cloud");
            // Each repeat moves the row of five clouds on by 250. A row ends at 205 and the next
            // begins at 230, so the clouds run from -20 to 1205 without overlapping rows. At depth
            // 165 they stand in front of the hills at 200.
            cloud.SetPosition({at[0] + static_cast<float>(repeat) * 250.0f, at[1], 165});
            for (const Puff& p : kCloud) {
                engine::SceneObject& puff = cloud.CreateChild("Puff");
                puff.SetLocalPosition({p.x, p.y, 0});
                puff.SetLocalScale({p.size * 1.4f, p.size * 0.8f, p.size * 0.6f});
                puff.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, Level().cloud);
            }
        }
    }
}

}  // namespace

// The entries differ only in their names, and each is a plain road segment. The three lists still
// have the number of entries that real finishes would fill.
FinishSet PlaceholderFinishes() {
    FinishSet set;
    set.firstLevels = PlaceholderFinish("SimpleFinish");
    set.crystal = PlaceholderFinish("SimpleFinish");
    set.base = {PlaceholderFinish("SimpleFinish"), PlaceholderFinish("MovingPlatform")};
    set.advanced = {PlaceholderFinish("SimpleFinish"), PlaceholderFinish("MovingPlatform"),
                    PlaceholderFinish("SimpleFinish"), PlaceholderFinish("MovingPlatform")};
    set.combined = {PlaceholderFinish("MovingPlatform"), PlaceholderFinish("SimpleFinish")};
    set.shop1 = PlaceholderFinish("SimpleFinish");
    set.shop2 = PlaceholderFinish("MovingPlatform");
    return set;
}

// Registration must come before the table is loaded, because the table's blocks are looked up
// among the registered ones. The digit segments are registered once per run, so a later call adds
// no duplicates of them.
engine::SceneObject& LevelStore() {
    RegisterGameObstacles();
    RegisterDigitsSegments();
    engine::SceneObject& store = engine::CreateObject(level::LevelCompositionLoaderObject);
    store.AddComponent<packages::screens::BaseGameWrapper>();
    store.AddComponent<level::LevelCompositionLoader>(level::LevelCompositionTable::Load());
    store.AddComponent<level::NextLevelPreLoadComponent>();
    return store;
}

// Adds components to the given object and creates new scene objects on each call, so it is meant
// to run once per scene.
void MapRig(engine::SceneObject& gameManager, const FinishSet& finishes) {
    auto& builder = gameManager.AddComponent<level::MapBuilder>();
    builder._keyObject = ChestRoomKeyTemplate();
    builder._startBlock = StartBlock();
    builder._groundCube = GroundCube();
    builder._finishForFirstLevels = finishes.firstLevels;
    builder._crystalFinishBlock = finishes.crystal;
    builder._baseFinishBlock = finishes.base;
    builder._advancedFinishBlocks = finishes.advanced;
    builder._combinedFinishBlock = finishes.combined;
    builder.shopSegment1 = finishes.shop1;
    builder.shopSegment2 = finishes.shop2;
    // The boards are made here without a place in the level. The builder gets their addresses, so
    // they must outlive its use of them.
    builder.startingVideoAd = &Billboard("StartingVideoAd");
    builder.continuingVideoAd = &Billboard("ContinuingVideoAd");
    builder.endingVideoAd = &Billboard("EndingVideoAd");

    auto& world = gameManager.AddComponent<level::WorldChose>();
    // Static, so the picture is made on the first call and reused for later scenes.
    static const auto hills = SkylinePicture();
    world._backImage = &Sky("BackImage", {450, 15, 200}, {1900, 110}, {1, 1, 1, 1}, Hills, hills);
    world._mapBackgroundPresets = WorldThemes();
    world._crystalMaterial = Level().crystal;
    // The loop handler is optional, but it is looked up only here. It must already exist when
    // MapRig runs, or the controller stays unset.
    if (engine::SceneObject* loops = engine::Find("LoopHandler")) world._loopController = loops->GetComponent<sound::LoopEnable>();

    gameManager.AddComponent<level::CrystalRushLevelGetterMono>().crystalLevel = CrystalSchemes();

    auto& colours = gameManager.AddComponent<fx::ColorChanger>();
    const RoadPresets& presets = RoadColourPresets();
    colours._roadTextures = presets.roadTextures;
    colours._TopBackGround = presets.top;
    colours._ButtomBackGround = presets.bottom;
    colours._backGroundContent = presets.clouds;
    colours._cloudMaterial = Level().cloud;
    Clouds();
    // The same ground material is on the road pieces, so recolouring it reaches them all.
    colours._roadMaterial = Level().ground;
    // The sky colour fades in over a wide band above the horizon, so no edge crosses the picture.
    // The sky colour fades in from y −20 to 180 over the horizon colour, so no edge crosses the picture.
    static const auto fade = FadeUpPicture(200.0f / 1220);
    // The quad is 1220 high around 590, so its foot is at -20, and the fade takes up the lowest
    // 200 of that height. At 900 wide it covers x from -450 to 450, and its twin carries on from
    // 450 to 1350. The first preset only gives the starting colour, and the list must not be
    // empty.
    colours._BackgroundTopSprite = &Sky("BackgroundTop", {0, 590, 210}, {900, 1220}, presets.top.front(), SkyAbove, fade);
    colours._BackgroundTopSprite2 = &Sky("BackgroundTop2", {900, 590, 210}, {900, 1220}, presets.top.front(), SkyAbove, fade);
    // Reaches from -500 to 1400 and from -310 to 310, past both ends of the upper pair and below
    // their foot, so the horizon colour shows through wherever they fade out.
    colours._BackgroundButtomSprite = &Sky("BackgroundBottom", {450, 0, 215}, {1900, 620}, presets.bottom.front(), Horizon);

    engine::SceneObject& digits = engine::CreateObject("LevelDigits");
    auto& numbers = gameManager.AddComponent<level::StartLevelDigits>();
    // The component sits on the manager, but the digits get a parent of their own, apart from the
    // manager's object.
    numbers._parent = &digits;
    numbers._endPos = {-12, 0.1f, 8};
}

}  // namespace game::content

/*
 * Builds the level in stages. Start fetches the config and the store, picks a composition index
 * and asks for it; the answer arrives in a callback, at once or on a later frame, and either
 * starts the building or draws another index. Building places each segment at the end of the one
 * before, adds the finish and lays ground along the placed list. The stages share levelIndex, the
 * composition index from 0, while the finish depends on CurrentLevel, the level number.
 */
#include "game/level/MapBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "game/fx/ColorChanger.h"
#include "game/fx/MaterialImageScaler.h"
#include "game/level/FinishChoice.h"
#include "game/level/LevelLoaderFactory.h"
#include "game/level/MapSegment.h"
#include "game/level/NextLevelPreloadFactory.h"
#include "game/level/WorldChose.h"
#include "packages/screens/BaseGameWrapper.h"
#include "packages/diagnostics/Utils.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"

namespace game::level {

namespace {

// A segment without EndPos counts as having no length, so the next one lands on the same spot.
engine::Vec3 LocalEnd(const MapSegment& segment) {
    return segment.EndPos ? segment.EndPos->LocalPosition() : engine::Vec3{};
}

}  // namespace

void MapBuilder::Awake() { _wrapper = BaseWrapper(); }

int MapBuilder::CurrentLevel() const { return _wrapper->GetСurrentLevel(); }

bool MapBuilder::CheckShopFinishLevelIndex(int levelIndex_) const { return IsShopLevel(levelIndex_, _shopLevelStart); }

void MapBuilder::Start() {
    _lunavexConfig = packages::remoteconfig::LunavexRemoteConfigFactory::Create();
    _shopLevelStart = _lunavexConfig->ShopStartLevel();
    _levelLoader = &LevelLoaderFactory::Find();
    // Without the manager both references stay unset, and OnCompositionLoaded then leaves out the
    // theme and the colours.
    if (engine::SceneObject* manager = engine::Find("GameManager")) {
        _worldChose = manager->GetComponent<WorldChose>();
        _colorChanger = manager->GetComponent<fx::ColorChanger>();
    }
    // Both calls need the config and the store set above, and the index must be chosen before it
    // is requested.
    ChooseLevelIndex();
    LoadComposition();
}

void MapBuilder::LoadComposition() {
    // The callback may run on a later frame, when this builder may be gone, so it holds a Ref and
    // looks it up again instead of capturing this.
    const engine::Ref<MapBuilder> self = Self<MapBuilder>();
    _levelLoader->PreLoad(levelIndex, [self](const LevelCompositionPtr& composition) {
        MapBuilder* builder = self.Get();
        if (!builder) return;
        if (composition) {
            builder->OnCompositionLoaded();
        } else {
            builder->PlayAnotherComposition();
        }
    });
}

// A composition that cannot be built would hold the player on this level for ever: the chooser's
// next composition for the level is played instead.
void MapBuilder::PlayAnotherComposition() {
    constexpr int kDraws = 64;
    _unbuildable.insert(levelIndex);
    NextLevelPreload& chooser = NextLevelPreloadFactory::Find();
    // Draws are random and may repeat a failed index, hence the limit. On a crystal level the
    // chooser has four indexes; once all four have failed, every draw is rejected and the loop
    // ends in the crash below. Delta 0 draws for the current level, and preload is off because
    // LoadComposition does the loading.
    for (int draw = 0; draw < kDraws; ++draw) {
        chooser.GenerateNextLevelIndex(0, false);
        if (!_unbuildable.contains(chooser.NextLevel())) {
            levelIndex = chooser.NextLevel();
            LoadComposition();
            return;
        }
    }
    packages::diagnostics::Utils::LogAndCrash(engine::Cat("No level composition can be built for level ", CurrentLevel()));
}

// With 10 compositions and no randomizing, level 4 plays index 3 and level 10 plays index 9 while
// the chooser's index is loaded ahead for level 11. From level 11 on the chooser's index is
// played.
void MapBuilder::ChooseLevelIndex() {
    const int n = CurrentLevel();
    const int count = _levelLoader->Count();
    const bool randomize = _lunavexConfig->RandomizeLevels();
    if (n < count && !randomize) {
        levelIndex = n - 1;
    } else if (n == count) {
        levelIndex = n - 1;
        NextLevelPreload& chooser = NextLevelPreloadFactory::Find();
        _levelLoader->PreLoad(chooser.NextLevel(), [](const LevelCompositionPtr&) {});
    } else {
        NextLevelPreload& chooser = NextLevelPreloadFactory::Find();
        // Read before the next draw, which overwrites it. Delta 1 draws for the following level,
        // so that its composition can load during this one.
        levelIndex = chooser.NextLevel();
        chooser.GenerateNextLevelIndex(1, true);
    }
}

void MapBuilder::OnCompositionLoaded() {
    engine::SceneManager& scenes = engine::Scenes();
    bool fromLoading = false;
    if (const engine::Scene* active = scenes.ActiveScene(); active && active->Name() == "loading") {
        if (engine::Scene* game = scenes.GetSceneByName("SampleScene")) scenes.SetActiveScene(*game);
        // Remembered here because the active scene's name may have changed by the time the loading
        // objects are removed.
        fromLoading = true;
    }
    // Get is dereferenced unchecked: this method runs only after PreLoad has delivered a
    // composition for levelIndex.
    BuildMapForLevel(_levelLoader->Get(levelIndex)->Blocks(), levelIndex);
    // Gravity goes on only after the ground is laid, so the hero has something to stand on.
    if (engine::SceneObject* hero = engine::Find("Hero")) {
        if (auto* body = hero->GetComponent<engine::RigidBody>()) body->SetUseGravity(true);
    } else {
        engine::Log::Error("MapBuilder: no scene object \"Hero\" to release");
    }
    if (WorldChose* world = _worldChose.Get()) world->OnStart();
    if (fx::ColorChanger* colours = _colorChanger.Get()) colours->OnStart();
    if (fromLoading) {
        for (const char* tag : {"LoadingMainCamera", "LoadingCanvas", "LoadingSprintsProgress"}) {
            if (engine::SceneObject* object = engine::FindWithTag(tag)) engine::Destroy(*object, 0.1f);
        }
    }
    // Set before the event, so a listener that asks MapBuilt gets true.
    _mapBuilt = true;
    mapBuilt.Invoke();
}

MapSegment& MapBuilder::Place(const engine::Template& segment, float x, float y) {
    engine::SceneObject& object = engine::Instantiate(segment, {x, y, 0}, engine::Quat::Identity());
    auto* mapSegment = object.GetComponent<MapSegment>();
    // Callers get a reference and read the segment's end from it, so a template without the
    // component cannot be passed on.
    if (!mapSegment) packages::diagnostics::Utils::LogAndCrash(engine::Cat("Template ", segment.name, " has no MapSegment"));
    return *mapSegment;
}

void MapBuilder::MoveBillboard(const engine::Ref<engine::SceneObject>& board, float x, float y) {
    if (engine::SceneObject* b = board.Get()) b->SetPosition({x, y + BillboardHeight, BillboardZ});
}

void MapBuilder::BuildMapForLevel(const std::vector<engine::Template>& blocks, int levelIndex_) {
    std::vector<engine::Ref<MapSegment>> placed;
    MapSegment& start = Place(_startBlock, 0, 0);
    placed.emplace_back(&start);
    // The running joint between segments. If the start block ends at (20, 0) and the first block
    // at (30, 2), that block is placed at (20, 0) and the next at (50, 2).
    engine::Vec3 at = LocalEnd(start);
    if (levelIndex_ > 0) {
        const float firstChildX = start.Object().ChildCount() > 0 ? start.Object().Child(0).Position().x : 0;
        MoveBillboard(startingVideoAd, firstChildX + 34, start.Object().Position().y);
    }
    const LevelCompositionPtr composition = _levelLoader ? _levelLoader->Get(levelIndex_) : nullptr;
    // Stands in when there is no composition; every key flag then reads as false.
    const std::vector<bool> noKeys;
    const std::vector<bool>& existKey = composition ? composition->ExistKey() : noKeys;
    const std::size_t half = blocks.size() / 2;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // An identifier that matched no template was reported when the table loaded; it adds no block.
        if (!blocks[i]) continue;
        MapSegment& block = Place(blocks[i], at.x, at.y);
        placed.emplace_back(&block);
        // Seven blocks give half = 3, the fourth entry. Empty entries count towards the position.
        if (levelIndex_ > 5 && i == half) MoveBillboard(continuingVideoAd, at.x, at.y);
        // Crystal-rush layouts carry no key flags: a missing flag reads as false.
        const bool flagged = i < existKey.size() && existKey[i];
        // The first flagged block with key points takes the key. While the key template is empty
        // SetKey places nothing and _keyAdded stays false.
        if (!_keyAdded && !block.KeyPoints.empty() && flagged) {
            const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(block.KeyPoints.size())));
            if (engine::SceneObject* point = block.KeyPoints[pick].Get()) SetKey(*point);
        }
        at = at + LocalEnd(block);
    }
    MapSegment& finish = SetFinishBlock(at.x, at.y);
    _placedFinish = &finish;
    placed.emplace_back(&finish);
    if (levelIndex_ > 0) MoveBillboard(endingVideoAd, at.x, at.y);
    // The finish must already be in the list, since JoinGround closes the final strip at the last
    // entry.
    JoinGround(placed);
}

void MapBuilder::SetKey(engine::SceneObject& pos) {
    if (_keyAdded || !_keyObject) return;
    engine::SceneObject& key = engine::Instantiate(_keyObject, Object().Position(), engine::Quat::Identity());
    // Parented first, then zeroed, so the key sits exactly on the chosen point wherever it was
    // created.
    key.SetParent(&pos);
    key.SetLocalPosition({});
    key.SetActive(true);
    _keyAdded = true;
}

// ChooseFinish decides from the level number, the shop start, the stored last shop segment and two
// list sizes; this method only turns the choice into a template. The size of the advanced list is
// not passed along, so pick is where its index meets the real length.
MapSegment& MapBuilder::SetFinishBlock(float x, float y) {
    const int lastShop = _wrapper->GetInt(LastShopSegmentPrefs, 0);
    const FinishChoice choice = ChooseFinish(CurrentLevel(), _shopLevelStart, lastShop,
                                             static_cast<int>(_baseFinishBlock.size()),
                                             static_cast<int>(_combinedFinishBlock.size()));
    auto pick = [&](const std::vector<engine::Template>& list, const char* what) -> const engine::Template& {
        if (choice.index >= static_cast<int>(list.size())) {
            packages::diagnostics::Utils::LogAndCrash(engine::Cat("No ", what, " finish at index ", choice.index));
        }
        return list[static_cast<std::size_t>(choice.index)];
    };
    switch (choice.kind) {
        case FinishKind::Shop1: return CreateShopSegment(shopSegment1, x, y);
        case FinishKind::Shop2: return CreateShopSegment(shopSegment2, x, y);
        case FinishKind::Crystal: return Place(_crystalFinishBlock, x, y);
        case FinishKind::FirstLevels: return Place(_finishForFirstLevels, x, y);
        case FinishKind::Advanced: return Place(pick(_advancedFinishBlocks, "advanced"), x, y);
        case FinishKind::Combined: return Place(pick(_combinedFinishBlock, "combined"), x, y);
        case FinishKind::Base: break;
    }
    return Place(pick(_baseFinishBlock, "base"), x, y);
}

MapSegment& MapBuilder::CreateShopSegment(const engine::Template& segment, float x, float y) { return Place(segment, x, y); }

// Lays one strip from each opening to the next mesh end. With segments A, B, C, D where only B has
// mesh points, the first strip runs from A's position to B's MeshEndPos and the second from B's
// MeshStartPos to D's EndPos; C is simply spanned.
void MapBuilder::JoinGround(const std::vector<engine::Ref<MapSegment>>& segments) {
    if (segments.empty()) return;
    auto opening = [](const MapSegment& s) {
        return s.MeshStartPos ? s.MeshStartPos->Position() : s.Object().Position();
    };
    engine::Vec3 stripStart = opening(*segments.front());
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const MapSegment& segment = *segments[i];
        const bool last = i + 1 == segments.size();
        if (!segment.MeshEndPos && !last) continue;
        // The last segment needs MeshEndPos or EndPos, because EndPos is used here without a
        // check.
        const engine::Vec3 end = segment.MeshEndPos ? segment.MeshEndPos->Position() : segment.EndPos->Position();
        CreateNewGround(stripStart, end);
        stripStart = opening(segment);
    }
}

// Places two cubes: a butt at the start, shifted back by 0.1, and the strip itself. Only the x of
// end is used, so a strip keeps the height of its start.
void MapBuilder::CreateNewGround(engine::Vec3 start, engine::Vec3 end) {
    engine::SceneObject& butt = engine::Instantiate(_groundCube, start, engine::Quat::Identity());
    butt.SetPosition(butt.Position() + engine::Vec3{-0.1f, 0, 0});
    engine::Vec3 s = butt.LocalScale();
    butt.SetLocalScale({s.x, s.y + s.y / GroundButtDeltaScale, s.z + s.z / GroundButtDeltaScale});

    engine::SceneObject& ground = engine::Instantiate(_groundCube, start, engine::Quat::Identity());
    ground.SetPosition(ground.Position() + engine::Vec3{0, GroundDeltaYPos, 0});
    s = ground.LocalScale();
    // The length is added to the cube's own scale: a cube of x scale 1 running from 20 to 50
    // becomes 31. A height of 5 grows by 5 / 50 to 5.1.
    s.x += end.x - start.x;
    ground.SetLocalScale({s.x, s.y + s.y / GroundDeltaScale, s.z + s.z / GroundDeltaScale});
    ground.SetTag("Ground");
    if (ground.ChildCount() > 0) {
        engine::SceneObject& visible = ground.Child(0);
        if (auto* scaler = visible.GetComponent<fx::MaterialImageScaler>()) scaler->SetEnabled(true);
        // Detached last, once the strip has its final position and scale.
        visible.SetParent(nullptr, true);
    }
}

}  // namespace game::level

namespace game::level {

int MapBuilder::WorldId() const {
    // With 10 compositions only 0 to 9 pass. The composition must also be loaded by now, since the
    // result of Get is used directly.
    if (!_levelLoader || levelIndex < 0 || levelIndex >= _levelLoader->Count()) {
        packages::diagnostics::Utils::LogAndCrash(engine::Cat("No such key '", levelIndex, "'."));
    }
    return _levelLoader->Get(levelIndex)->MapBackGroundPreset();
}

}  // namespace game::level

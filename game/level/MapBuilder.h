#pragma once
#include <set>
// The map builder on "GameManager": chooses the level's composition, has the store load it and lays the
// level out: start block, blocks end to end, the finish of the level number, ground strips, the key and
// the three billboards; then sets up the world theme and the colour preset.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/level/LevelComposition.h"
#include "game/level/LevelLoader.h"
#include "game/ui/ILevelMap.h"
#include "packages/screens/BaseScreenController.h"

namespace packages::remoteconfig {
class LunavexConfig;
}
namespace packages::screens {
class IBaseGameWrapper;
}
namespace game::fx {
class ColorChanger;
}

namespace game::level {

class MapSegment;
class WorldChose;

class MapBuilder final : public packages::screens::BaseScreenController, public ui::ILevelMap {
public:
    static constexpr float GroundButtDeltaScale = 56;
    static constexpr int stepForNextShopFinishLevel = 7;
    static constexpr int stepForNextCrystalLevel = 7;
    static constexpr float GroundDeltaScale = 50;
    static constexpr float GroundDeltaYPos = 0.1f;
    static constexpr const char* LastLevelShopPrefs = "LastSavedLevelWithShop";
    static constexpr const char* LastShopSegmentPrefs = "LastShopSegment";
    static constexpr float BillboardHeight = 45;
    static constexpr float BillboardZ = 45.9f;

    void Awake() override;
    void Start() override;

    int CurrentLevel() const override;
    bool isCrystalLevel() const override { return CurrentLevel() % stepForNextCrystalLevel == 0; }
    static bool CheckCrystalLevelIndex(int levelIndex) { return levelIndex % stepForNextCrystalLevel == 0; }
    bool CheckShopFinishLevelIndex(int levelIndex) const;
    int WorldId() const;
    int LevelIndex() const { return levelIndex; }
    bool MapBuilt() const { return _mapBuilt; }
    // The finish this level ended its map with, once built.
    const MapSegment* PlacedFinish() const { return _placedFinish.Get(); }

    void BuildMapForLevel(const std::vector<engine::Template>& blocks, int levelIndex_);
    void SetKey(engine::SceneObject& pos);
    MapSegment& SetFinishBlock(float x, float y);
    void JoinGround(const std::vector<engine::Ref<MapSegment>>& segments);
    MapSegment& CreateShopSegment(const engine::Template& segment, float x, float y);
    void CreateNewGround(engine::Vec3 start, engine::Vec3 end);

    // Raised once the map, the world and the colours are set.
    engine::Event<> mapBuilt;

    // Set by the scene.
    engine::Template _keyObject;  // empty until the key pick-up exists: its slot places nothing
    engine::Template _startBlock;
    std::vector<engine::Template> _baseFinishBlock;
    std::vector<engine::Template> _advancedFinishBlocks;
    std::vector<engine::Template> _combinedFinishBlock;
    engine::Template _finishForFirstLevels;
    engine::Template _crystalFinishBlock;
    engine::Template _groundCube;
    engine::Ref<engine::SceneObject> startingVideoAd;
    engine::Ref<engine::SceneObject> continuingVideoAd;
    engine::Ref<engine::SceneObject> endingVideoAd;
    engine::Template shopSegment1;
    engine::Template shopSegment2;

private:
    void ChooseLevelIndex();
    void LoadComposition();
    void OnCompositionLoaded();
    void PlayAnotherComposition();
    MapSegment& Place(const engine::Template& segment, float x, float y);
    void MoveBillboard(const engine::Ref<engine::SceneObject>& board, float x, float y);

    engine::Ref<packages::screens::IBaseGameWrapper> _wrapper;
    bool _keyAdded = false;
    int levelIndex = 0;
    std::shared_ptr<packages::remoteconfig::LunavexConfig> _lunavexConfig;
    // The composition loader; hides the base class's scene loader of the same name.
    engine::Ref<game::level::LevelLoader> _levelLoader;
    int _shopLevelStart = 12;
    engine::Ref<WorldChose> _worldChose;
    engine::Ref<fx::ColorChanger> _colorChanger;
    bool _mapBuilt = false;
    engine::Ref<MapSegment> _placedFinish;
    std::set<int> _unbuildable;  // this level's compositions that could not be built
};

}  // namespace game::level

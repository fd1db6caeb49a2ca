#pragma once
// One authored level: the block identifiers in lay-out order, the templates they resolve to, the blocks
// that may carry the chest-room key and the world theme.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace game::level {

inline constexpr const char* GameObstaclesFolder = "GameObstacles";

class LevelComposition {
public:
    LevelComposition() = default;
    LevelComposition(std::string blocksSt, int mapBackGroundPreset, bool isCrystalRush = false, bool shopFinish = false)
        : _isCrystalRush(isCrystalRush), _shopFinish(shopFinish), _blocksSt(std::move(blocksSt)),
          _mapBackGroundPreset(mapBackGroundPreset) {}

    bool IsCrystalRush() const { return _isCrystalRush; }
    bool ShopFinish() const { return _shopFinish; }
    int BlocksCount() const { return _blocksCount; }
    const std::vector<std::string>& BlocksId() const { return _blocksId; }
    const std::string& BlocksSt() const { return _blocksSt; }
    // An entry without a builder is an identifier that matched no template.
    const std::vector<engine::Template>& Blocks() const { return _blocks; }
    const std::vector<bool>& ExistKey() const { return _existKey; }
    const engine::Template& FinishBlock() const { return _finishBlock; }
    int MapBackGroundPreset() const { return _mapBackGroundPreset; }

    // Identifier resolution against the templates of a resource folder.
    void FindBlocks(std::string_view folder = GameObstaclesFolder);
    void FindBlocksForCrystalRush(std::string_view folder = GameObstaclesFolder);

    // The part of a template name an identifier is compared with: the second of two "-" parts, the third
    // of three, else nothing.
    static std::string TemplateKey(std::string_view templateName);
    static bool Matches(std::string_view key, std::string_view identifier);
    // "*" becomes a blank and the two Cyrillic identifiers are upper-cased.
    static std::string Normalise(std::string_view identifier);

private:
    void Clear();
    void SplitIdentifiers();

    bool _isCrystalRush = false;
    bool _shopFinish = false;
    int _blocksCount = 0;
    std::vector<std::string> _blocksId;
    std::string _blocksSt;
    std::vector<engine::Template> _blocks;
    std::vector<bool> _existKey;
    engine::Template _finishBlock;
    int _mapBackGroundPreset = 0;
    std::vector<engine::Template> _allBlocks;
};

using LevelCompositionPtr = std::shared_ptr<const LevelComposition>;

}  // namespace game::level

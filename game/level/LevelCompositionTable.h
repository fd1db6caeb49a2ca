#pragma once
// The authored composition table (assets/levels/compositions.tsv) as the store's ordered asset list.
// One line per composition, in index order: name, theme index, kind ("-", "crystal" or "shop"), then
// the block identifiers, all separated by TAB; a "*" in an identifier marks a block that may carry the
// chest-room key. Lines starting with "#" and empty lines are skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "game/level/LevelComposition.h"

namespace game::level {

inline constexpr const char* CompositionTablePath = "levels/compositions.tsv";

struct CompositionRow {
    std::string name;
    int theme = 0;
    bool crystalRush = false;
    bool shopFinish = false;
    std::string blocksSt;  // the identifiers, TAB-separated as authored
    bool valid = false;
    int lineNumber = 0;  // in the table text, from 1; set by Rows
};

class LevelCompositionTable {
public:
    static CompositionRow ParseRow(std::string_view line);
    // Every composition line of a table text, in index order; malformed lines are kept, not valid.
    static std::vector<CompositionRow> Rows(std::string_view text);
    // A malformed line, and a line that is not a crystal-rush layout at a crystal-rush place (every
    // index i with i % 7 == 6), keeps its index with a reference that loads nothing; each is logged
    // once per run with its line number.
    static engine::AssetList Parse(std::string_view text, std::string_view folder = GameObstaclesFolder);
    static engine::AssetList Load(std::string_view path = CompositionTablePath);
    // Resolves a row against the templates of the folder, as loading does; identifiers that match no
    // template are logged once per run with the row's line number.
    static LevelCompositionPtr Resolve(const CompositionRow& row, std::string_view folder = GameObstaclesFolder);
};

}  // namespace game::level

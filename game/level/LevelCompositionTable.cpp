/*
 * Turns the tab-separated table text into an ordered asset list. Load reads the text and hands it
 * to Parse, which has Rows split it into lines and ParseRow judge each of them; a row's place
 * among the kept lines becomes its composition index. Parse matches no block identifiers: it wraps
 * a good row in a template whose callback calls Resolve when it runs. A faulty row does not stop
 * the reading, it is reported and keeps its place.
 */
#include "game/level/LevelCompositionTable.h"

#include <charconv>
#include <mutex>
#include <set>
#include <string>

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"
#include "game/level/LevelCompositionHolder.h"

namespace game::level {

namespace {

// Cuts the text up to the first tab off the front of rest. Without a tab the whole remainder is
// returned and rest becomes empty, so further calls give empty fields instead of failing.
std::string_view NextField(std::string_view& rest) {
    const std::size_t tab = rest.find('\t');
    const std::string_view field = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view{} : rest.substr(tab + 1);
    return field;
}

// The table is read again with every level: each fault is reported once per run.
void ReportOnce(const std::string& message) {
    // The whole message is the key, so the same fault on another table line is still logged.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> reported;
    const std::lock_guard lock(mutex);
    if (reported.insert(message).second) engine::Log::Error(message);
}

// Indexes count from 0 and levels from 1: index 6 serves level 7, index 13 level 14.
bool IsCrystalRushIndex(std::size_t index) { return index % 7 == 6; }

}  // namespace

CompositionRow LevelCompositionTable::ParseRow(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    CompositionRow row;
    std::string_view rest = line;
    row.name = std::string(NextField(rest));
    const std::string_view theme = NextField(rest);
    const std::string_view kind = NextField(rest);
    const auto [end, error] = std::from_chars(theme.data(), theme.data() + theme.size(), row.theme);
    // from_chars accepts a number followed by other text, so the end pointer must reach the end of
    // the field: "3x" stops after the 3 and is refused. Each early return leaves valid false.
    if (row.name.empty() || theme.empty() || error != std::errc{} || end != theme.data() + theme.size() || row.theme < 0) {
        return row;
    }
    if (kind != "-" && kind != "crystal" && kind != "shop") return row;
    row.crystalRush = kind == "crystal";
    row.shopFinish = kind == "shop";
    if (rest.empty()) return row;
    row.blocksSt = std::string(rest);
    row.valid = true;
    return row;
}

LevelCompositionPtr LevelCompositionTable::Resolve(const CompositionRow& row, std::string_view folder) {
    auto composition = std::make_shared<LevelComposition>(row.blocksSt, row.theme, row.crystalRush, row.shopFinish);
    if (row.crystalRush) {
        composition->FindBlocksForCrystalRush(folder);
    } else {
        composition->FindBlocks(folder);
    }
    // Entries without a template stay in the list, which keeps blocks and identifiers at matching
    // positions.
    for (std::size_t i = 0; i < composition->Blocks().size(); ++i) {
        if (!composition->Blocks()[i]) {
            ReportOnce(engine::Cat("Composition table line ", row.lineNumber, " (", row.name, "): block ", i, " (",
                                   composition->BlocksId()[i], ") matches no template of ", folder));
        }
    }
    return composition;
}

std::vector<CompositionRow> LevelCompositionTable::Rows(std::string_view text) {
    std::vector<CompositionRow> rows;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        if (line.empty() || line == "\r" || line.front() == '#') continue;
        rows.push_back(ParseRow(line));
        rows.back().lineNumber = lineNumber;
    }
    return rows;
}

engine::AssetList LevelCompositionTable::Parse(std::string_view text, std::string_view folder) {
    engine::AssetList list;
    for (const CompositionRow& row : Rows(text)) {
        // Both paths below push exactly one entry, so the list size is the index of the current
        // row.
        const std::size_t index = list.size();
        const char* fault = !row.valid ? "is malformed"
                            : IsCrystalRushIndex(index) && !row.crystalRush
                                ? "is not a crystal-rush layout but stands at a crystal-rush place"
                                : nullptr;
        if (fault) {
            ReportOnce(engine::Cat("Composition table line ", row.lineNumber, " (composition ", index, ") ", fault,
                                   "; it loads nothing and another composition is played in its place"));
            list.push_back(engine::AssetReference::Make(engine::Cat("line ", row.lineNumber), {}));
            continue;
        }
        std::string folderName(folder);
        // The callback holds its own copies of the row and the folder name, because the rows are
        // gone once Parse returns.
        engine::Template levelObject{row.name, [row, folderName](engine::SceneObject& root) {
                                         root.AddComponent<LevelCompositionHolder>(Resolve(row, folderName));
                                     }};
        list.push_back(engine::AssetReference::ForTemplate(std::move(levelObject)));
    }
    return list;
}

engine::AssetList LevelCompositionTable::Load(std::string_view path) {
    const std::optional<std::string> text = engine::TextResources::Read(path);
    if (!text) return {};
    return Parse(*text);
}

}  // namespace game::level

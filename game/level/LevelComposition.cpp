/*
 * Turns a level's TAB-separated identifier string into block templates. Either resolver clears the
 * earlier results, splits the string, loads the folder's templates and adds one entry per
 * identifier, so BlocksId and Blocks share their indexes. The normal resolver matches loosely and
 * records key marks; the crystal one compares exactly. The source string is never changed, so
 * resolving can be repeated.
 */
#include "game/level/LevelComposition.h"

#include "engine/assets/Resources.h"

namespace game::level {

namespace {

// Empty parts are kept, so positions hold: two separators in a row give an empty part between
// them, and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string WithoutKeyMark(std::string_view identifier) {
    std::string out;
    for (const char c : identifier) {
        if (c != '*') out.push_back(c);
    }
    return out;
}

// A TAB-separated line may end in a carriage return when authored on another system.
std::string_view TrimLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string LevelComposition::TemplateKey(std::string_view templateName) {
    // "A-B" gives "B" and "A-B-C" gives "C"; one part, or four and more, gives an empty key.
    const std::vector<std::string> parts = Split(templateName, '-');
    if (parts.size() == 2) return parts[1];
    if (parts.size() == 3) return parts[2];
    return {};
}

bool LevelComposition::Matches(std::string_view key, std::string_view identifier) {
    if (key == identifier) return true;
    // Only ASCII letters are folded, so Cyrillic ones must already agree in case; Normalise sees
    // to that for its two identifiers.
    const std::string upperId = AsciiUpper(identifier);
    if (key == upperId) return true;
    return AsciiUpper(key) == upperId;
}

std::string LevelComposition::Normalise(std::string_view identifier) {
    std::string out(identifier);
    for (char& c : out) {
        if (c == '*') c = ' ';
    }
    // The comparison is by UTF-8 bytes and covers the whole identifier, so a leftover blank from a
    // "*" would prevent it.
    if (out == "\xD0\x93\xD0\xB2") return "\xD0\x93\xD0\x92";  // Гв → ГВ
    if (out == "\xD0\x93\xD0\xBD") return "\xD0\x93\xD0\x9D";  // Гн → ГН
    return out;
}

void LevelComposition::Clear() {
    _blocksCount = 0;
    _blocksId.clear();
    _blocks.clear();
    _existKey.clear();
    _allBlocks.clear();
}

void LevelComposition::SplitIdentifiers() {
    const std::vector<std::string> parts = Split(TrimLineEnd(_blocksSt), '\t');
    _blocksCount = static_cast<int>(parts.size());
    // Appends to the list, so Clear has to run first.
    for (const std::string& part : parts) _blocksId.push_back(Normalise(part));
}

void LevelComposition::FindBlocks(std::string_view folder) {
    Clear();
    SplitIdentifiers();
    _allBlocks = engine::Resources::LoadAll(folder);
    // The string is split a second time because _blocksId has lost its "*" marks; the same split
    // keeps index i valid for both lists.
    const std::vector<std::string> raw = Split(TrimLineEnd(_blocksSt), '\t');
    for (std::size_t i = 0; i < raw.size(); ++i) {
        _blocks.emplace_back();
        _existKey.push_back(false);
        const bool keyed = raw[i].find('*') != std::string::npos;
        if (keyed) _existKey.back() = true;
        // The Cyrillic pair is compared in its upper-case form; everything else as authored.
        const std::string identifier = keyed ? Normalise(WithoutKeyMark(raw[i])) : _blocksId[i];
        for (const engine::Template& candidate : _allBlocks) {
            // There is no early exit, so the last matching template wins; without a match the
            // empty entry stays and keeps the indexes aligned.
            if (Matches(TemplateKey(candidate.name), identifier)) _blocks.back() = candidate;
        }
    }
    // Only the chosen templates are kept; the full folder list is needed just for the search.
    _allBlocks.clear();
}

// Leaves ExistKey empty, so callers must not index it by block after this resolver.
void LevelComposition::FindBlocksForCrystalRush(std::string_view folder) {
    Clear();
    SplitIdentifiers();
    _allBlocks = engine::Resources::LoadAll(folder);
    for (const std::string& identifier : _blocksId) {
        _blocks.emplace_back();
        for (const engine::Template& candidate : _allBlocks) {
            const std::vector<std::string> parts = Split(candidate.name, '-');
            // Only three-part names count here, and the case must match.
            if (parts.size() == 3 && parts[2] == identifier) _blocks.back() = candidate;
        }
    }
    _allBlocks.clear();
}

}  // namespace game::level

/*
 * Loads a language's text file into a vector ordered like the requested keys. LoadedTexts is the
 * cached entry: on a miss it reads and parses the file, logs the problems, fills gaps from English
 * and stores the result. The cache is static and has no lock, so first loads must not run
 * concurrently.
 */
#include "packages/localization/TextTableFile.h"

#include "engine/assets/TextResources.h"
#include "engine/core/Log.h"

#include <map>
#include <memory>
#include <utility>

namespace packages::localization {
namespace {

// Scans left to right and consumes both characters of an escape, so a doubled backslash before an
// n gives a backslash and an n, not a line break. Other backslashes, including one at the end,
// stay as written.
std::string Unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            if (raw[i + 1] == 'n') { out.push_back('\n'); ++i; continue; }
            if (raw[i + 1] == '\\') { out.push_back('\\'); ++i; continue; }
        }
        out.push_back(raw[i]);
    }
    return out;
}

}  // namespace

TextTableRead ParseTextTable(std::string_view fileText, std::span<const std::string_view> keys) {
    TextTableRead read;
    read.texts.assign(keys.size(), {});
    read.present.assign(keys.size(), false);
    int lineNumber = 0;
    std::size_t at = 0;
    // The bound includes the size, so text ending in a line break yields one last empty line,
    // which is skipped. For "A: x" plus a break, the size is 5: the second pass starts at 5, then
    // the position becomes 6 and the loop ends.
    while (at <= fileText.size()) {
        const std::size_t end = fileText.find('\n', at);
        std::string_view line = fileText.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? fileText.size() + 1 : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first colon, so the text may contain more of them: "Score: a: b" gives "a:
        // b". Only one space after the colon is dropped.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            read.problems.push_back({lineNumber, "a line without \"Key: text\""});
            continue;
        }
        const std::string_view key = line.substr(0, colon);
        std::string_view text = line.substr(colon + 1);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] != key) continue;
            // The first text for a key wins; a later one is only reported.
            if (read.present[k]) {
                read.problems.push_back({lineNumber, "the key " + std::string(key) + " is given twice"});
            } else {
                read.texts[k] = Unescape(text);
                read.present[k] = true;
            }
            break;
        }
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!read.present[k]) read.problems.push_back({0, "the key " + std::string(keys[k]) + " is missing"});
    }
    return read;
}

TextTableRead ReadTextTable(std::string_view language, std::span<const std::string_view> keys) {
    const std::string path = "l10n/" + std::string(language) + ".txt";
    if (const auto text = engine::TextResources::Read(path)) return ParseTextTable(*text, keys);
    // Parsing empty text still sizes both vectors to the keys and reports each as missing, so
    // callers can index the result as usual.
    TextTableRead read = ParseTextTable({}, keys);
    read.problems.insert(read.problems.begin(), {0, "cannot read " + path});
    return read;
}

const std::vector<std::string>& LoadedTexts(std::string_view language, std::span<const std::string_view> keys,
                                            std::string_view tableName) {
    // Keyed by table and language: the screen and game tables read different keys of one file.
    static std::map<std::string, std::unique_ptr<const std::vector<std::string>>, std::less<>> loaded;
    // The keys themselves are not part of the cache key, so one table name must always come with
    // the same key list.
    const std::string cacheKey = std::string(tableName) + "/" + std::string(language);
    if (const auto found = loaded.find(cacheKey); found != loaded.end()) return *found->second;

    TextTableRead read = ReadTextTable(language, keys);
    for (const auto& problem : read.problems) {
        engine::Log::Error("Text table " + std::string(language) + " (" + std::string(tableName) + ")" +
                           (problem.line > 0 ? ", line " + std::to_string(problem.line) : std::string()) + ": " +
                           problem.message);
    }
    // The English call skips this block, so the recursion is one level deep. Keys missing from
    // English stay empty.
    if (language != "English") {
        const auto& english = LoadedTexts("English", keys, tableName);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (!read.present[k]) read.texts[k] = english[k];
        }
    }
    auto texts = std::make_unique<const std::vector<std::string>>(std::move(read.texts));
    return *loaded.emplace(cacheKey, std::move(texts)).first->second;
}

}  // namespace packages::localization

#pragma once
// Reads one language's text file (assets/l10n/<Language>.txt: "Key: text" lines, \n for a line
// break) into the texts of the keys asked for, in their order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace packages::localization {

struct TextTableProblem {
    int line = 0;  // 0 when the problem is not on one line (a missing file or key)
    std::string message;
};

struct TextTableRead {
    std::vector<std::string> texts;   // one per key asked for; empty where missing
    std::vector<bool> present;        // whether the file gave that key
    std::vector<TextTableProblem> problems;
};

// Parses file text. Keys the file has that are not asked for are ignored (the game's keys share
// the file with the screen keys); a key given twice and a line without "Key:" are problems.
TextTableRead ParseTextTable(std::string_view fileText, std::span<const std::string_view> keys);

// "English" -> "l10n/English.txt" under the assets folder; a missing file reads as no keys,
// with the problem reported.
TextTableRead ReadTextTable(std::string_view language, std::span<const std::string_view> keys);

// The texts of `language` for `keys`, read once per process and kept; keys the file lacks read as
// the English text. Each problem is logged once, with the file and line.
const std::vector<std::string>& LoadedTexts(std::string_view language, std::span<const std::string_view> keys,
                                            std::string_view tableName);

}  // namespace packages::localization

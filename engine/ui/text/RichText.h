#pragma once
// The rich-text subset used by the text tables: <color=#RRGGBB[AA]> or <#RRGGBB[AA]> … </color>,
// <b> … </b>, <link="id"> … </link>. Anything else stays as literal text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct RichSpan {
    int begin = 0;  // byte range in the plain text
    int end = 0;
    std::optional<Color> color;
    bool bold = false;
    int link = -1;  // index into RichTextDocument::linkIds
};

struct RichTextDocument {
    std::string plain;
    std::vector<RichSpan> spans;  // cover the plain text in order, without gaps
    std::vector<std::string> linkIds;
    void Clear() { plain.clear(); spans.clear(); linkIds.clear(); }
};

// Parses markup; with rich false the text is taken literally. Unclosed tags run to the end.
void ParseRichText(std::string_view source, bool rich, RichTextDocument& out);
// "#RRGGBB" or "#RRGGBBAA"; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine::ui

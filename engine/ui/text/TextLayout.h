#pragma once
// Lays a rich-text document out in a rect: runs of one face and style, wrapped at word boundaries
// (per character for CJK and Thai, never at a no-break space), aligned, with best fit.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

struct TextStyle {
    float fontSize = 36;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10;
    TextFont font = TextFont::Authored;
    bool bold = false;
};

struct PlacedRun {
    FontKey font;
    int begin = 0;  // byte range of the plain text
    int end = 0;
    float x = 0;    // pixels from the rect's left edge
    float y = 0;    // pixels from the rect's top edge down to the top of the line
    float width = 0;
    float height = 0;
    bool hasColor = false;
    Color color;
    int link = -1;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    float width = 0;   // widest line, pixels
    float height = 0;  // all lines, pixels
    int lineCount = 0;
    int notdefCount = 0;
    int pixelSize = 0;
    void Clear() {
        runs.clear();
        width = height = 0;
        lineCount = notdefCount = pixelSize = 0;
    }
};

// Lays out at a pixel font size inside a rect of rectSize pixels (wrapping at its width when asked).
void LayOutText(FontLibrary& fonts, const RichTextDocument& doc, const TextStyle& style, int pixelSize,
                Vec2 rectSize, TextLayout& out);

}  // namespace engine::ui

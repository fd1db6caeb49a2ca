/*
 * Breaks a parsed text into lines and places its runs inside a rectangle. LayOutText first cuts
 * the plain text into atoms, one per code point, each with a face and a span. It then collects
 * lines as ranges of atoms, measuring through Builder where wrapping is on. Finally it joins
 * neighbouring atoms of equal style into runs and shifts them for alignment. Positions count
 * downwards from the top, and byte offsets in the runs refer to the document's plain text.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {
constexpr char32_t kNoBreakSpace = 0xA0;

// One code point: its byte range in the plain text, the face that shows it and the index of its
// span.
struct Atom {
    int begin = 0;
    int end = 0;
    char32_t code = 0;
    FontFace face = FontFace::Sans;
    int span = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

// The order of the tests matters: a no-break space beats every other rule. A break is refused
// before a space and allowed after it, so spaces stay at the end of the line they follow. Without
// spaces, a break needs a character on either side from a script that breaks anywhere.
bool BreakAllowedBefore(char32_t prev, char32_t cur) {
    if (cur == '\n' || prev == '\n') return false;  // handled as forced breaks
    if (prev == kNoBreakSpace || cur == kNoBreakSpace) return false;
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    if (IsCombining(cur) || NoBreakBefore(cur)) return false;
    return BreaksPerCharacter(prev) || BreaksPerCharacter(cur);
}

// Keeps references only, so fonts, document and style must outlive it.
class Builder {
public:
    Builder(FontLibrary& fonts, const RichTextDocument& doc, const TextStyle& style, int px)
        : _fonts(fonts), _doc(doc), _style(style), _px(px) {}

    FontKey KeyOf(const Atom& a) const {
        const RichSpan& span = _doc.spans[static_cast<std::size_t>(a.span)];
        // Bold from the style can't be switched off by a span.
        return {a.face, _px, _style.bold || span.bold};
    }

    // Shaped width of atoms [from, to), run by run.
    float Width(const std::vector<Atom>& atoms, int from, int to) {
        float w = 0;
        int i = from;
        while (i < to) {
            int j = i + 1;
            const FontKey key = KeyOf(atoms[static_cast<std::size_t>(i)]);
            while (j < to && KeyOf(atoms[static_cast<std::size_t>(j)]) == key) ++j;
            // Neighbours with the same key are shaped as one string, so kerning and joined forms
            // between them count.
            w += static_cast<float>(_fonts.MeasureWidth(key, Slice(atoms, i, j)));
            i = j;
        }
        return w;
    }

    // A view into the document without a copy. The range must hold at least one atom, since the
    // last one is read at to - 1.
    std::string_view Slice(const std::vector<Atom>& atoms, int from, int to) const {
        const int b = atoms[static_cast<std::size_t>(from)].begin;
        const int e = atoms[static_cast<std::size_t>(to - 1)].end;
        return std::string_view(_doc.plain).substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b));
    }

private:
    FontLibrary& _fonts;
    const RichTextDocument& _doc;
    const TextStyle& _style;
    int _px;
};
}  // namespace

void LayOutText(FontLibrary& fonts, const RichTextDocument& doc, const TextStyle& style, int px, Vec2 rectSize,
                TextLayout& out) {
    out.Clear();
    out.pixelSize = px;
    // Used for characters that no face provides, and for the height of lines without runs.
    const FontFace fallbackFace = style.font == TextFont::PlatformDefault ? FontFace::PlatformDefault : FontFace::Sans;

    std::vector<Atom> atoms;
    // There are at most as many atoms as bytes, so the vector doesn't grow in the loop.
    atoms.reserve(doc.plain.size());
    std::size_t span = 0;
    for (std::size_t i = 0; i < doc.plain.size();) {
        const DecodedChar d = DecodeUtf8(doc.plain, i);
        while (span + 1 < doc.spans.size() && static_cast<int>(i) >= doc.spans[span].end) ++span;
        // Spans and bytes both run in order, so the span index only moves forward.
        Atom a{static_cast<int>(i), static_cast<int>(i) + d.length, d.code, fallbackFace, static_cast<int>(span)};
        if (const auto face = fonts.FaceFor(d.code, style.font)) {
            a.face = *face;
        } else {
            ++out.notdefCount;  // shown as the missing-glyph box of the first face
        }
        // A mark stays with the face of its letter when that face has it.
        if (IsCombining(d.code) && !atoms.empty() && atoms.back().face != a.face &&
            fonts.FaceFor(d.code, style.font).has_value()) {
            a.face = atoms.back().face;
        }
        atoms.push_back(a);
        i += static_cast<std::size_t>(d.length);
    }

    Builder builder(fonts, doc, style, px);
    // A rectangle without width would put each piece on its own line, so wrapping is turned off
    // there.
    const bool wrap = style.wrap && rectSize.x > 0;
    const int n = static_cast<int>(atoms.size());

    // Lines as atom ranges; forced breaks consume their newline atom.
    struct Line {
        int begin, end;
    };
    std::vector<Line> lines;
    int lineStart = 0;
    int i = 0;
    while (i < n) {
        if (atoms[static_cast<std::size_t>(i)].code == '\n') {
            // The newline belongs to no line. "a\n\nb" gives the atom ranges [0, 1), [2, 2) and
            // [3, 4), so the blank line is kept.
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            ++i;
            continue;
        }
        // From i to j is one piece that can't be broken: a word with the spaces after it, or a
        // single character in scripts that break anywhere.
        int j = i + 1;
        while (j < n && atoms[static_cast<std::size_t>(j)].code != '\n' &&
               !BreakAllowedBefore(atoms[static_cast<std::size_t>(j - 1)].code, atoms[static_cast<std::size_t>(j)].code))
            ++j;
        // Spaces at the end don't count towards the width, so a word that fits isn't moved down
        // because of the space behind it.
        int trimmed = j;
        while (trimmed > i && IsSpace(atoms[static_cast<std::size_t>(trimmed - 1)].code)) --trimmed;
        // The whole line so far is measured, not a sum of pieces: shaping across the joins can differ.
        if (wrap && i > lineStart && trimmed > lineStart && builder.Width(atoms, lineStart, trimmed) > rectSize.x) {
            // Say "aa bb cc" has 100 pixels, "aa bb" takes 80 and the whole 120. At the third
            // piece, i = 6, the line [0, 6) is closed and the next starts at 6. A piece that is
            // too wide by itself stays whole, as it has nothing before it to break from.
            lines.push_back({lineStart, i});
            lineStart = i;
        }
        i = j;
    }
    // Always added, so empty text has one line and a final newline leaves an empty one.
    lines.push_back({lineStart, n});

    const FontKey baseKey{fallbackFace, px, style.bold};
    float top = 0;
    const float hFraction = HorizontalFraction(style.alignment);
    for (const Line& line : lines) {
        int end = line.end;
        while (end > line.begin && IsSpace(atoms[static_cast<std::size_t>(end - 1)].code)) --end;
        // Starting from the base font gives empty lines a height and keeps lines in a smaller
        // fallback face from shrinking.
        int lineHeight = fonts.LineHeight(baseKey);
        int ascent = fonts.Ascent(baseKey);
        const std::size_t firstRun = out.runs.size();
        float x = 0;
        for (int a = line.begin; a < end;) {
            const Atom& atom = atoms[static_cast<std::size_t>(a)];
            const FontKey key = builder.KeyOf(atom);
            int b = a + 1;
            // Runs also end where the span changes, because colour and link are stored per run.
            while (b < end && builder.KeyOf(atoms[static_cast<std::size_t>(b)]) == key &&
                   atoms[static_cast<std::size_t>(b)].span == atom.span)
                ++b;
            const RichSpan& s = doc.spans[static_cast<std::size_t>(atom.span)];
            PlacedRun run;
            run.font = key;
            run.begin = atom.begin;
            run.end = atoms[static_cast<std::size_t>(b - 1)].end;
            run.x = x;
            run.width = static_cast<float>(fonts.MeasureWidth(key, builder.Slice(atoms, a, b)));
            run.height = static_cast<float>(fonts.LineHeight(key));
            run.hasColor = s.color.has_value();
            if (s.color) run.color = *s.color;
            run.link = s.link;
            x += run.width;
            lineHeight = std::max(lineHeight, fonts.LineHeight(key));
            ascent = std::max(ascent, fonts.Ascent(key));
            out.runs.push_back(run);
            a = b;
        }
        // Only known once all runs of the line are placed. A line of 120 in a width of 200 with
        // fraction 0.5 moves by 40.
        const float offsetX = (rectSize.x - x) * hFraction;
        for (std::size_t r = firstRun; r < out.runs.size(); ++r) {
            PlacedRun& run = out.runs[r];
            run.x += offsetX;
            // Puts all runs on one baseline: where the tallest ascent is 24, a run with ascent 20
            // starts 4 lower.
            run.y = top + static_cast<float>(ascent - fonts.Ascent(run.font));
        }
        out.width = std::max(out.width, x);
        // The spacing factor scales the whole line height, for the last line too.
        const float advance = static_cast<float>(lineHeight) * style.lineSpacing;
        top += advance;
        out.height = top;
        ++out.lineCount;
    }
    // Text 40 high in a height of 100 moves down by 0, 30 or 60 for fractions 1, 0.5 and 0. Taller
    // text gets a negative offset and sticks out at the top unless the fraction is 1.
    const float offsetY = (rectSize.y - out.height) * (1 - VerticalFraction(style.alignment));
    for (PlacedRun& run : out.runs) run.y += offsetY;
}

}  // namespace engine::ui

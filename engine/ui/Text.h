#pragma once
// A label: shaped with a per-glyph font fallback chain, wrapped, aligned, optionally best-fit,
// with the rich-text subset of the text tables (colour, bold, links with an id).
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {

class Text final : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    float FontSize() const { return _style.fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _style.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool Wrap() const { return _style.wrap; }
    void SetWrap(bool wrap);
    bool RichText() const { return _style.richText; }
    void SetRichText(bool rich);
    float LineSpacing() const { return _style.lineSpacing; }
    void SetLineSpacing(float spacing);
    // Shrinks (never grows past FontSize) until the text fits its rect, down to minSize.
    bool BestFit() const { return _style.bestFit; }
    void SetBestFit(bool bestFit, float minSize = 10);
    // Authored: the Noto chain; PlatformDefault: the platform's own default font first.
    TextFont Font() const { return _style.font; }
    void SetFont(TextFont font);
    bool Bold() const { return _style.bold; }
    void SetBold(bool bold);

    // Valid once laid out (after a frame's layout pass or ResolveLayout).
    const TextLayout& Layout() const { return _layout; }
    // Glyphs no font in the chain could show (drawn as a missing-glyph box).
    int NotdefCount() const { return _layout.notdefCount; }
    // The size the text would take unwrapped, in canvas units.
    Vec2 PreferredSize() const { return _preferred; }
    // The id of the link under a screen point, or empty.
    std::string_view LinkAt(Vec2 screen) const;
    // The font size best fit settled on, in canvas units.
    float ResolvedFontSize() const { return _resolvedSize; }

    void Draw(DrawContext& context, const engine::Rect& screenRect, float alpha) override;
    // Lays the text out in its screen rect, unless nothing changed since the last time.
    void EnsureLayout(FontLibrary& fonts, const engine::Rect& screenRect, float pixelScale);

private:
    void MarkDirty() { _dirty = true; }
    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    RichTextDocument _doc;
    Vec2 _preferred{};
    float _resolvedSize = 0;
    Vec2 _laidOutSize{-1, -1};
    float _laidOutScale = -1;
    engine::Rect _lastScreenRect{};
    bool _dirty = true;
};

}  // namespace engine::ui

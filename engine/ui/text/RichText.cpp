/*
 * Splits marked-up text into plain bytes and a list of styled spans over them. ParseRichText scans
 * once; at each '<' it lets ApplyTag change the open colours, bold depth and links, and it starts
 * a new span when the resulting style differs. The stacks in State make nested tags fall back to
 * the outer style when the inner one closes.
 */
#include "engine/ui/text/RichText.h"

#include <vector>

namespace engine::ui {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes off one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Tags open at the current position. Bold needs only a depth, as it carries no value.
struct State {
    std::vector<Color> colors;
    int bold = 0;
    std::vector<int> links;
};

// Applies one tag; false when it is not one of ours (then it stays literal).
bool ApplyTag(std::string_view tag, State& state, RichTextDocument& out) {
    if (tag == "b") { ++state.bold; return true; }
    // A closing tag with nothing open is still consumed, so it doesn't show up in the text.
    if (tag == "/b") { if (state.bold > 0) --state.bold; return true; }
    if (tag == "/color") { if (!state.colors.empty()) state.colors.pop_back(); return true; }
    if (tag == "/link") { if (!state.links.empty()) state.links.pop_back(); return true; }
    if (tag.starts_with("#")) {
        const auto c = ParseHexColor(tag);
        // Returns before the state is touched, so a tag with a bad colour stays literal and
        // changes nothing.
        if (!c) return false;
        state.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("color=")) {
        const auto c = ParseHexColor(Unquote(tag.substr(6)));
        if (!c) return false;
        state.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("link=")) {
        out.linkIds.emplace_back(Unquote(tag.substr(5)));
        // Each opening tag gets its own index, so two links with the same id remain distinct.
        state.links.push_back(static_cast<int>(out.linkIds.size()) - 1);
        return true;
    }
    if (tag == "link") {
        out.linkIds.emplace_back();
        state.links.push_back(static_cast<int>(out.linkIds.size()) - 1);
        return true;
    }
    return false;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view t) {
    if (!t.starts_with("#")) return std::nullopt;
    t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays there for the six-digit form.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < t.size() / 2; ++i) {
        const int hi = Hex(t[i * 2]);
        const int lo = Hex(t[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, so about 0.502.
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{v[0], v[1], v[2], v[3]};
}

void ParseRichText(std::string_view source, bool rich, RichTextDocument& out) {
    out.Clear();
    State state;
    RichSpan current;
    const auto styleOf = [&] {
        RichSpan s;
        if (!state.colors.empty()) s.color = state.colors.back();
        s.bold = state.bold > 0;
        s.link = state.links.empty() ? -1 : state.links.back();
        return s;
    };
    const auto sameStyle = [](const RichSpan& a, const RichSpan& b) {
        return a.color == b.color && a.bold == b.bold && a.link == b.link;
    };
    current = styleOf();
    std::size_t i = 0;
    while (i < source.size()) {
        if (rich && source[i] == '<') {
            const std::size_t close = source.find('>', i + 1);
            // If the tag is refused, only the '<' is copied and the scan goes on right behind it.
            // In "<x<b>" the text "<x" stays literal and the "<b>" still works.
            if (close != std::string_view::npos && ApplyTag(source.substr(i + 1, close - i - 1), state, out)) {
                const RichSpan next = styleOf();
                if (!sameStyle(next, current)) {
                    current.end = static_cast<int>(out.plain.size());
                    // Spans without text are dropped. "a<b>b</b>" gives the plain text "ab" with
                    // spans [0, 1) and, in bold, [1, 2).
                    if (current.end > current.begin) out.spans.push_back(current);
                    current = next;
                    current.begin = static_cast<int>(out.plain.size());
                }
                i = close + 1;
                continue;
            }
        }
        out.plain.push_back(source[i]);
        ++i;
    }
    current.end = static_cast<int>(out.plain.size());
    // Empty text still gets one span, [0, 0), so the list is never empty.
    if (current.end > current.begin || out.spans.empty()) out.spans.push_back(current);
}

}  // namespace engine::ui

/*
 * Builds the slot tables of three canvases by including each canvas's generated list three times,
 * with the entry macros meaning something else each time. The first pass keeps the plain texts,
 * the second the rich ones and the third the positions that keep their authored text; entries of
 * the other kinds expand to nothing. Each table opens with a filler entry that Entries cuts off
 * before the accessors at the end hand the rest out.
 */
#include "game/l10n/SimpleLocalizationUiComponents.h"

#include "packages/localization/ScreenLabels.h"

namespace game::l10n {
namespace {
// A lambda without captures converts to the plain function pointer that TextSlot holds, so the
// text is looked up in whichever table is passed when the slot is written.
#define LUNAVEX_TEXT_OF(key) [](const ILocalizedGame& table) -> const std::string& { return table.key(); }
// Same shape as above, but the text comes through ScreenLabel and a LabelKey, not from a getter of
// the table.
#define LUNAVEX_LABEL_OF(key)                                                                       \
    [](const ILocalizedGame& table) -> const std::string& {                                         \
        return packages::localization::ScreenLabel(table, packages::localization::LabelKey::key); \
    }
// The trailing comma belongs to the entry, so a skipped entry leaves nothing behind in the array.
#define LUNAVEX_SLOT_ENTRY(slot, key, path) {slot, LUNAVEX_TEXT_OF(key), #key, path},
#define LUNAVEX_LABEL_ENTRY(slot, key, path) {slot, LUNAVEX_LABEL_OF(key), #key, path},
#define LUNAVEX_SKIP_SLOT(slot, key, path)
// Takes two arguments because kept entries carry no key.
#define LUNAVEX_SKIP_KEPT(slot, path)

// Each table is one pass over a canvas's generated list, keeping the entries of one kind.
const TextSlot kScreensPlain[] = {
    {-1, nullptr, "", ""},  // keeps the list non-empty
#define LUNAVEX_PLAIN_SLOT LUNAVEX_SLOT_ENTRY
#define LUNAVEX_PLAIN_LABEL LUNAVEX_LABEL_ENTRY
#define LUNAVEX_RICH_SLOT LUNAVEX_SKIP_SLOT
#define LUNAVEX_RICH_LABEL LUNAVEX_SKIP_SLOT
#define LUNAVEX_PLAIN_KEPT LUNAVEX_SKIP_KEPT
#define LUNAVEX_RICH_KEPT LUNAVEX_SKIP_KEPT
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
};
// Relies on the pass macros defined for the table above, so they must stay defined until the last
// table of the pass.
const TextSlot kLoadingPlain[] = {
    {-1, nullptr, "", ""},
#include "game/l10n/slots/loading_LoadingCanvas.inc"
};
const TextSlot kAdsCanvasPlain[] = {
    {-1, nullptr, "", ""},
#include "game/l10n/slots/loading_Canvas.inc"
};
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_PLAIN_LABEL
#undef LUNAVEX_RICH_SLOT
#undef LUNAVEX_RICH_LABEL

// The second pass swaps the roles of plain and rich. The two kept macros still skip from the first
// pass and are therefore not defined again.
const TextSlot kScreensRich[] = {
    {-1, nullptr, "", ""},
#define LUNAVEX_PLAIN_SLOT LUNAVEX_SKIP_SLOT
#define LUNAVEX_PLAIN_LABEL LUNAVEX_SKIP_SLOT
#define LUNAVEX_RICH_SLOT LUNAVEX_SLOT_ENTRY
#define LUNAVEX_RICH_LABEL LUNAVEX_LABEL_ENTRY
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
};
const TextSlot kLoadingRich[] = {
    {-1, nullptr, "", ""},
#include "game/l10n/slots/loading_LoadingCanvas.inc"
};
const TextSlot kAdsCanvasRich[] = {
    {-1, nullptr, "", ""},
#include "game/l10n/slots/loading_Canvas.inc"
};
#undef LUNAVEX_RICH_SLOT
#undef LUNAVEX_RICH_LABEL
#undef LUNAVEX_PLAIN_KEPT
#undef LUNAVEX_RICH_KEPT

// The plain slot and label macros still skip from the second pass, so only the rich ones are
// switched off here, and the kept ones now produce entries.
#define LUNAVEX_RICH_SLOT LUNAVEX_SKIP_SLOT
#define LUNAVEX_RICH_LABEL LUNAVEX_SKIP_SLOT
// The leading flag becomes KeptSlot::rich, needed because plain and rich positions are counted
// separately and can be equal.
#define LUNAVEX_PLAIN_KEPT(slot, path) {false, slot, path},
#define LUNAVEX_RICH_KEPT(slot, path) {true, slot, path},
const KeptSlot kScreensKept[] = {
    {false, -1, ""},
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
};
const KeptSlot kLoadingKept[] = {
    {false, -1, ""},
#include "game/l10n/slots/loading_LoadingCanvas.inc"
};
const KeptSlot kAdsCanvasKept[] = {
    {false, -1, ""},
#include "game/l10n/slots/loading_Canvas.inc"
};
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_PLAIN_LABEL
#undef LUNAVEX_RICH_SLOT
#undef LUNAVEX_RICH_LABEL
#undef LUNAVEX_PLAIN_KEPT
#undef LUNAVEX_RICH_KEPT
#undef LUNAVEX_SKIP_SLOT
#undef LUNAVEX_SKIP_KEPT
#undef LUNAVEX_SLOT_ENTRY
#undef LUNAVEX_LABEL_ENTRY
#undef LUNAVEX_LABEL_OF
#undef LUNAVEX_TEXT_OF

// Drops the filler at index 0: a table of N entries gives a span of N - 1, and a canvas without
// entries of a kind gives an empty span. Without the filler such a table would be an array of size
// zero, which C++ does not allow.
template <std::size_t N, typename T>
std::span<const T> Entries(const T (&table)[N]) {
    return std::span<const T>(table).subspan(1);
}
}  // namespace

// The spans look into constant arrays that live as long as the program, so callers may keep them.
std::span<const TextSlot> SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex::PlainSlots() const { return Entries(kScreensPlain); }
std::span<const TextSlot> SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex::RichSlots() const { return Entries(kScreensRich); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_LoadingCanvas::PlainSlots() const { return Entries(kLoadingPlain); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_LoadingCanvas::RichSlots() const { return Entries(kLoadingRich); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_Canvas::PlainSlots() const { return Entries(kAdsCanvasPlain); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_Canvas::RichSlots() const { return Entries(kAdsCanvasRich); }
// The kept lists are free functions apart from the binder interface; Bind does not read them, so
// these texts stay as authored.
std::span<const KeptSlot> KeptSlots_ScreenScene_CanvasLunavex() { return Entries(kScreensKept); }
std::span<const KeptSlot> KeptSlots_loading_LoadingCanvas() { return Entries(kLoadingKept); }
std::span<const KeptSlot> KeptSlots_loading_Canvas() { return Entries(kAdsCanvasKept); }

}  // namespace game::l10n

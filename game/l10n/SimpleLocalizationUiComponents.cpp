#include "game/l10n/SimpleLocalizationUiComponents.h"

namespace game::l10n {
namespace {
#define LUNAVEX_TEXT_OF(key) [](const ILocalizedGame& table) -> const std::string& { return table.key(); }

const TextSlot kScreensPlain[] = {
    {-1, nullptr, "", ""},  // keeps the list non-empty
#define LUNAVEX_PLAIN_SLOT(slot, key, path) {slot, LUNAVEX_TEXT_OF(key), #key, path},
#define LUNAVEX_RICH_SLOT(slot, key, path)
#define LUNAVEX_PLAIN_KEPT(slot, path)
#define LUNAVEX_RICH_KEPT(slot, path)
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_RICH_SLOT
};
const TextSlot kScreensRich[] = {
    {-1, nullptr, "", ""},  // keeps the list non-empty
#define LUNAVEX_PLAIN_SLOT(slot, key, path)
#define LUNAVEX_RICH_SLOT(slot, key, path) {slot, LUNAVEX_TEXT_OF(key), #key, path},
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_RICH_SLOT
};
const TextSlot kLoadingPlain[] = {
    {-1, nullptr, "", ""},  // keeps the list non-empty
#define LUNAVEX_PLAIN_SLOT(slot, key, path) {slot, LUNAVEX_TEXT_OF(key), #key, path},
#define LUNAVEX_RICH_SLOT(slot, key, path)
#include "game/l10n/slots/loading_LoadingCanvas.inc"
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_RICH_SLOT
};
const TextSlot kLoadingRich[] = {
    {-1, nullptr, "", ""},  // keeps the list non-empty
#define LUNAVEX_PLAIN_SLOT(slot, key, path)
#define LUNAVEX_RICH_SLOT(slot, key, path) {slot, LUNAVEX_TEXT_OF(key), #key, path},
#include "game/l10n/slots/loading_LoadingCanvas.inc"
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_RICH_SLOT
};
#undef LUNAVEX_PLAIN_KEPT
#undef LUNAVEX_RICH_KEPT
#undef LUNAVEX_TEXT_OF

#define LUNAVEX_PLAIN_SLOT(slot, key, path)
#define LUNAVEX_RICH_SLOT(slot, key, path)
#define LUNAVEX_PLAIN_KEPT(slot, path) {false, slot, path},
#define LUNAVEX_RICH_KEPT(slot, path) {true, slot, path},
const KeptSlot kScreensKept[] = {
    {false, -1, ""},  // keeps the list non-empty
#include "game/l10n/slots/ScreenScene_CanvasLunavex.inc"
};
const KeptSlot kLoadingKept[] = {
    {false, -1, ""},
#include "game/l10n/slots/loading_LoadingCanvas.inc"
};
#undef LUNAVEX_PLAIN_SLOT
#undef LUNAVEX_RICH_SLOT
#undef LUNAVEX_PLAIN_KEPT
#undef LUNAVEX_RICH_KEPT
}  // namespace

std::span<const TextSlot> SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex::PlainSlots() const { return std::span<const TextSlot>(kScreensPlain).subspan(1); }
std::span<const TextSlot> SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex::RichSlots() const { return std::span<const TextSlot>(kScreensRich).subspan(1); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_LoadingCanvas::PlainSlots() const { return std::span<const TextSlot>(kLoadingPlain).subspan(1); }
std::span<const TextSlot> SimpleLocalizationUiComponent_loading_LoadingCanvas::RichSlots() const { return std::span<const TextSlot>(kLoadingRich).subspan(1); }
std::span<const KeptSlot> KeptSlots_ScreenScene_CanvasLunavex() { return std::span<const KeptSlot>(kScreensKept).subspan(1); }
std::span<const KeptSlot> KeptSlots_loading_LoadingCanvas() { return std::span<const KeptSlot>(kLoadingKept).subspan(1); }

}  // namespace game::l10n

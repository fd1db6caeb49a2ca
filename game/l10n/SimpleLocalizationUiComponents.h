#pragma once
// The text binders of the localized canvases; the class name is the scene's and the canvas's.
#include "game/l10n/SimpleLocalizationBinder.h"

namespace game::l10n {

// The screens canvas of "ScreenScene".
class SimpleLocalizationUiComponent_ScreenScene_CanvasLunavex final : public SimpleLocalizationBinder {
public:
    std::span<const TextSlot> PlainSlots() const override;
    std::span<const TextSlot> RichSlots() const override;
};

// The start-up canvas of "loading" (loading screen and consent).
class SimpleLocalizationUiComponent_loading_LoadingCanvas final : public SimpleLocalizationBinder {
public:
    std::span<const TextSlot> PlainSlots() const override;
    std::span<const TextSlot> RichSlots() const override;
};

// The ads canvas "Canvas" of "loading" (the banner's backdrop): no texts to bind; its start takes the
// game table, which fills the cache.
class SimpleLocalizationUiComponent_loading_Canvas final : public SimpleLocalizationBinder {
public:
    std::span<const TextSlot> PlainSlots() const override;
    std::span<const TextSlot> RichSlots() const override;
};

// The texts of a canvas that keep their authored text (numbers, prices, names), by list and slot.
struct KeptSlot {
    bool rich;
    int slot;
    const char* path;
};
std::span<const KeptSlot> KeptSlots_ScreenScene_CanvasLunavex();
std::span<const KeptSlot> KeptSlots_loading_LoadingCanvas();
std::span<const KeptSlot> KeptSlots_loading_Canvas();

}  // namespace game::l10n

#pragma once
// A canvas's text binder: when its canvas wakes it writes the device language's texts into the texts
// of the SimpleLocalization on the same object, by their position in its two lists, so every
// component that reads a label at its start (a level number, a mission name) reads the bound text. The positions are
// fixed when the binder is written (tools/l10n_slots.py writes them from the canvas's layout).
// A position the lists do not have is logged and skipped; the other positions are still written.
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/l10n/ILocalizedGame.h"

namespace game::l10n {

class SimpleLocalization;

struct TextSlot {
    int slot;
    const std::string& (*text)(const ILocalizedGame& table);  // read at the moment it is written
    const char* key;
    const char* path;  // the text object the slot was written for, from the canvas's top
};

class SimpleLocalizationBinder : public engine::Behaviour {
public:
    void Awake() override;

    // The lists of the SimpleLocalization beside it, shared with it.
    SimpleLocalization* Localization() const { return _localization.Get(); }

    virtual std::span<const TextSlot> PlainSlots() const = 0;
    virtual std::span<const TextSlot> RichSlots() const = 0;

private:
    engine::Ref<SimpleLocalization> _localization;
};

}  // namespace game::l10n

/*
 * Writes the device language's texts into a canvas's labels by position. Awake takes the table and
 * the SimpleLocalization beside it, then runs Bind once for the plain slots and once for the rich
 * ones, both supplied by the derived class. The two lists must be filled before Awake, since
 * nothing here collects them.
 */
#include "game/l10n/SimpleLocalizationBinder.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/LunavexGameL10NFactory.h"
#include "game/l10n/SimpleLocalization.h"

namespace game::l10n {
namespace {
void Bind(const ILocalizedGame& table, const std::vector<engine::Ref<engine::ui::Text>>& texts,
          std::span<const TextSlot> slots, const char* list, const engine::SceneObject& canvas) {
    for (const TextSlot& slot : slots) {
        // With 5 texts, slots 0 to 4 are in range, while 5 and -1 are not. A slot in range can
        // still hold an empty reference, which the log words differently.
        const bool inRange = slot.slot >= 0 && static_cast<std::size_t>(slot.slot) < texts.size();
        engine::ui::Text* text = inRange ? texts[static_cast<std::size_t>(slot.slot)].Get() : nullptr;
        if (text == nullptr) {
            engine::Log::Error(canvas.Name() + ": " + list + " text slot " + std::to_string(slot.slot) + " (" + slot.key + ") " +
                               (inRange ? "is empty" : "is beyond the " + std::to_string(texts.size()) + " texts") +
                               "; it keeps its text");
            continue;
        }
        text->SetText(slot.text(table));
    }
}
}  // namespace

void SimpleLocalizationBinder::Awake() {
    // Taken before the check below, so the table is created even on a canvas that has nothing to
    // bind.
    const ILocalizedGame& table = LunavexGameL10NFactory::Create();
    _localization = GetComponent<SimpleLocalization>();
    if (!_localization) {
        engine::Log::Error(Object().Name() + ": a text binder without a SimpleLocalization binds nothing");
        return;
    }
    Bind(table, _localization->allTextComponents, PlainSlots(), "plain", Object());
    Bind(table, _localization->allRichTextComponents, RichSlots(), "rich", Object());
}

}  // namespace game::l10n

#pragma once
// Marks the fail screen's no-thanks button; the screen's presets show and hide it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "packages/screens/presets/ScreenStateReader.h"

namespace game::ui {

class NoThanksButton final : public engine::Behaviour {
public:
    engine::Ref<packages::screens::ScreenStateReader> screenStateReader;
};

}  // namespace game::ui

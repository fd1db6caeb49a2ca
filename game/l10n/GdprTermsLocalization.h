#pragma once
// On the consent text's accept-terms label: with the Chinese texts the label is blanked (the
// consent screen is never shown to those players).
#include "engine/core/Component.h"

namespace game::l10n {

class GdprTermsLocalization final : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game::l10n

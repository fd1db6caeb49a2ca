#pragma once
// The missions' task texts by mission type, kept as text components on the screen so the screen's
// text binders translate them with the rest.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace packages::screens::missions {

class IMissionL10N {
public:
    virtual ~IMissionL10N() = default;
    virtual std::string GetL10NMissionName(int idCurrency) = 0;
};

class DailyL10n final : public engine::Behaviour, public IMissionL10N {
public:
    // Set by the scene: one text per mission type id.
    std::vector<engine::Ref<engine::ui::Text>> _text;

    // Empty for a type with no text.
    std::string GetL10NMissionName(int idCurrency) override;
};

}  // namespace packages::screens::missions

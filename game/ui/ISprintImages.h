#pragma once
// The current sprint's picture, as the mission icon of the final screen shows it.
#include <optional>

#include "engine/ui/Image.h"

namespace game::ui {

class ISprintImages {
public:
    virtual ~ISprintImages() = default;
    virtual std::optional<engine::ui::Sprite> FirstImage() const = 0;
};

}  // namespace game::ui

#pragma once
// Keeps the screens on their own object layer, so the game's cameras and lights can leave them out.
#include <string>

#include "engine/core/Component.h"

namespace packages::screens {

class UIScreensLayer final : public engine::Behaviour {
public:
    std::string LayerName = "UIScreen";

    void Start() override;
    // Authoring: puts the object and everything below it on the layer.
    void SetLayer();

private:
    bool LayerExists() const;
};

}  // namespace packages::screens

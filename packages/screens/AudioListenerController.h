#pragma once
#include "engine/core/Core.h"

namespace packages::screens {

// Applies the stored sound setting to the global listener volume at start.
class AudioListenerController final : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace packages::screens

#pragma once
// The hero's optional wobbling head, shown only when the configuration asks for it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::fx {

class WobblingHead final : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<engine::SceneObject> _wobblingHeadObj;
};

}  // namespace game::fx

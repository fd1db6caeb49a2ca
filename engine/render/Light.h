#pragma once
// A directional light: shines along its object's forward axis.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;

    Vec3 Direction() const;  // world direction the light travels

    void OnEnable() override;
    void OnDisable() override;
    // The first enabled light, or null: the one the shaders use.
    static Light* Main();

private:
    ListSlot _slot;
};

}  // namespace engine

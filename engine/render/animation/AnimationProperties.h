#pragma once
// Hooks through which clips animate what the animation layer does not know: material colours (the
// render layer installs the setter) and named float values (the UI layer registers "alpha", "fillAmount", ...).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class AnimationProperties {
public:
    using FloatSetter = std::function<void(SceneObject&, float)>;
    using ColorSetter = std::function<void(SceneObject&, std::string_view property, Color)>;

    // Registering a name again replaces its setter; addresses returned by FindFloat stay valid.
    static void RegisterFloat(std::string name, FloatSetter setter);
    static const FloatSetter* FindFloat(std::string_view name);

    static void SetMaterialColorSetter(ColorSetter setter);
    static const ColorSetter& MaterialColorSetter();  // empty until installed
};

}  // namespace engine

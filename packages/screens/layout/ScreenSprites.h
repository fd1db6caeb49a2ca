#pragma once
// The screens' sprites, drawn in code once per world: rounded panels and buttons (nine-slice), a soft
// shadow, a circle, the diamond icon, the settings gear, a plain star, gold and empty rating stars,
// smileys, the pause and restart marks, a key, a play mark, a tick and the sprints' location badges.
// Headless, the sprites keep their shape data but draw with the plain white texture.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace packages::screens {

class ScreenSprites final : public engine::Subsystem {
public:
    static ScreenSprites& Get();
    // The names the layouts may use.
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // Whether the sprite is meant to be drawn nine-sliced.
    static bool IsSliced(std::string_view name);

    // The sprite, its texture made on first use; white for an unknown name.
    engine::ui::Sprite Sprite(std::string_view name);

private:
    std::map<std::string, engine::ui::Sprite, std::less<>> _made;
};

}  // namespace packages::screens

#pragma once
// Counting the objects of the current world, for tests that check a service object is made once.
#include <string_view>

#include "engine/core/World.h"

namespace tests {

// Objects of the current world with this name, inactive ones included.
inline int CountNamed(std::string_view name) {
    int n = 0;
    engine::World::Require().ForEachObject([&](engine::SceneObject& o) { n += o.Name() == name ? 1 : 0; }, true);
    return n;
}

}  // namespace tests

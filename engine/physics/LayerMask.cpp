/*
 * Maps layer names to indices and bit masks through one table shared by the whole process.
 * Renaming a layer affects later lookups, but masks already built keep their bits.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on first use, so lookups work even during the start-up of other static objects.
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n{};
        n[0] = "Default";
        n[LayerMask::kIgnoreRaycastLayer] = "IgnoreRaycasts";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // If two layers share a name, the lower index wins.
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error(Cat("Layer ", layer, " is out of range 0-31; its name was not set"));
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // Unknown names add nothing. "Default" and "IgnoreRaycasts" are layers 0 and 2, giving 1 |
        // 4 = 5 under the initial names.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine

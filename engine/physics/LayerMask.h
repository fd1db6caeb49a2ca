#pragma once
// Names of the 32 object layers and masks built from them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kAll = 0xffffffffu;
    // What queries hit unless told otherwise: every layer but the one ray casts ignore.
    static constexpr std::uint32_t kDefaultRaycastLayers = kAll & ~(1u << kIgnoreRaycastLayer);

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine

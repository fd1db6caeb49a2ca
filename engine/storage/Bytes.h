#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Raw file contents.
using Bytes = std::vector<std::uint8_t>;

}  // namespace engine

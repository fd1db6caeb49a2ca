#pragma once
// Kept for scenes that carry it; it has nothing to do.
#include "engine/core/Component.h"

namespace game::fx {

class QualityHandler final : public engine::Behaviour {};

}  // namespace game::fx

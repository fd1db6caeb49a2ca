#pragma once
// A marker component of the analytics package; it has no settings of its own.
#include "engine/core/Component.h"

namespace packages::analytics {

class AnalyticsSettings final : public engine::Behaviour {};

}  // namespace packages::analytics

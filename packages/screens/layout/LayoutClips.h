#pragma once
// Animator states take shared, read-only clips; the layouts' animators build each clip once, in place.
#include <memory>

#include "engine/render/animation/AnimationClip.h"

namespace packages::screens::layout {

inline std::shared_ptr<const engine::AnimationClip> Clip(engine::AnimationClip clip) {
    return std::make_shared<const engine::AnimationClip>(std::move(clip));
}

}  // namespace packages::screens::layout

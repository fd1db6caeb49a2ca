#pragma once
// Keyframed values over time: linear between keys, or held until the next key.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class CurveInterpolation { Linear, Step };

template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
};

template <typename T>
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; flags (bool) always hold their value until the next key.
    explicit AnimationCurve(std::vector<Keyframe<T>> keys, CurveInterpolation interpolation = CurveInterpolation::Linear)
        : _keys(std::move(keys)),
          _interpolation(std::is_same_v<T, bool> ? CurveInterpolation::Step : interpolation) {
        std::stable_sort(_keys.begin(), _keys.end(),
                         [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; });
    }

    bool Empty() const { return _keys.empty(); }
    float Duration() const { return _keys.empty() ? 0.0f : _keys.back().time; }
    const std::vector<Keyframe<T>>& Keys() const { return _keys; }

    // Before the first key reads the first value, after the last the last value.
    T Evaluate(float time) const {
        if (_keys.empty()) return T{};
        if (time <= _keys.front().time) return _keys.front().value;
        if (time >= _keys.back().time) return _keys.back().value;
        const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                           [](float t, const Keyframe<T>& k) { return t < k.time; });
        const auto prev = next - 1;
        if constexpr (std::is_same_v<T, bool>) {
            return prev->value;
        } else {
            if (_interpolation == CurveInterpolation::Step) return prev->value;
            const float span = next->time - prev->time;
            const float t = span > 0 ? (time - prev->time) / span : 1.0f;
            return Lerp(prev->value, next->value, t);
        }
    }

private:
    std::vector<Keyframe<T>> _keys;
    CurveInterpolation _interpolation = CurveInterpolation::Linear;
};

}  // namespace engine

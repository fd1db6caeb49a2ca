/*
 * Spells the current level number by instantiating one template per decimal digit, each placed
 * from where the one before it ended, and then adds a ColorSet to the parent. Awake has to run
 * first, because Start reads the level through the wrapper fetched there.
 */
#include "game/level/StartLevelDigits.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cutting/ColorSet.h"
#include "game/level/MapSegment.h"
#include "packages/screens/BaseGameWrapper.h"

namespace game::level {

void StartLevelDigits::Awake() { _wrapper = BaseWrapper(); }

void StartLevelDigits::Start() {
    _block_1 = engine::Resources::LoadAll(DigitsSegmentsFolder);
    // The digit's value is the index into the templates, so slots 0 to 9 must all exist.
    if (_block_1.size() < 10) {
        engine::Log::Error(engine::Cat("\"DigitsSegments\" holds ", _block_1.size(), " digit templates, not 10"));
        return;
    }
    const std::string digits = std::to_string(_wrapper->GetСurrentLevel());
    for (const char c : digits) {
        if (c < '0' || c > '9') continue;
        engine::SceneObject& digit = engine::Instantiate(_block_1[static_cast<std::size_t>(c - '0')], _endPos,
                                                         engine::Quat::Identity());
        digit.SetParent(_parent.Get(), true);
        if (const auto* segment = digit.GetComponent<MapSegment>(); segment && segment->EndPos) {
            // For level 42, the 2 is placed 1 unit in x beyond the end point of the 4. A digit
            // without an end point leaves the position unchanged.
            _endPos = segment->EndPos->Position() + engine::Vec3{DigitSpacing, 0, 0};
        }
    }
    if (engine::SceneObject* parent = _parent.Get()) parent->AddComponent<ColorSet>();
}

}  // namespace game::level

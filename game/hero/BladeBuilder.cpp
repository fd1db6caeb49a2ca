/*
 * Keeps a stack of pieces under its own object, the tip at index 0 and segments after it, fitted
 * to the shaft's y scale. UpdateBladeSize does the work on each call: it makes the tip when the
 * stack is empty, lets Build add segments, and otherwise stretches the last segment. The preset
 * number is read from the preferences on enable and picks the same index in three parallel lists.
 */
#include "game/hero/BladeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"

namespace game::level {

void BladeBuilder::AddPreset(engine::Template segment, engine::Template tip, float tipHeight) {
    _bladeBase.push_back(std::move(segment));
    _bladePicks.push_back(std::move(tip));
    _picksHeight.push_back(tipHeight);
}

void BladeBuilder::Start() {
    // Left-behind and broken-off copies keep the tag they were given.
    if (_origin.original) Object().SetTag("BladeBuilder");
}

void BladeBuilder::OnEnable() { ChoosePreset(engine::Preferences::GetInt(BladeSetKey, 0)); }

// With no presets the number still ends as 0, which is no valid index, so UpdateBladeSize checks
// PresetCount first.
void BladeBuilder::ChoosePreset(int num) {
    if (num < 0 || num >= PresetCount()) {
        if (num != 0) engine::Log::Warning(engine::Cat("BladeBuilder: no blade preset ", num, ", using preset 0"));
        num = 0;
    }
    _presetNum = num;
}

// Saves the corrected number, not the requested one; pieces already standing keep their old look.
void BladeBuilder::UpdateScin(int num) {
    ChoosePreset(num);
    engine::Preferences::SetInt(BladeSetKey, _presetNum);
}

void BladeBuilder::ExampleUpdateBlade(int targetIndex, bool updateForShop) {
    ClearAll();
    ChoosePreset(targetIndex);
    engine::Preferences::SetInt(BladeSetKey, _presetNum);
    UpdateBladeSize(false, updateForShop);
}

void BladeBuilder::ClearAll() {
    engine::SceneObject& self = Object();
    for (int i = 0; i < self.ChildCount(); ++i) engine::Destroy(self.Child(i));
    // _lastBladeSize is kept, so a later call with an equal size builds nothing unless
    // updateForShop is true.
    _stairs.clear();
}

void BladeBuilder::UpdateBladeSize(bool isBreake, bool updateForShop) {
    if (PresetCount() == 0 || !_bladeTransform) {
        engine::Log::Error("BladeBuilder: no blade presets or no shaft to fit");
        return;
    }
    const std::size_t preset = static_cast<std::size_t>(_presetNum);
    // A shaft of length 10 with a tip height of 2 gives 10 + 2 - 3 = 9.
    const float size = _bladeTransform->LocalScale().y + _picksHeight[preset] - 3.0f;
    const float previous = _lastBladeSize;
    _lastBladeSize = size;
    if (size == previous && !updateForShop) return;

    // With isBreake set, a remainder of 0.7 or less gets no tip, and Build then adds nothing
    // either.
    if (_stairs.empty() && (size > MinTipSize || !isBreake)) {
        _stairs.push_back(MakePiece(_bladePicks[preset], _picksHeight[preset], 1.0f));
        _bladeHeight = 0;
    }
    const int whole = static_cast<int>(size);
    if (_bladeHeight < whole || _stairs.size() == 1) {
        Build(size);
    } else if (_stairs.size() >= 2) {
        if (engine::SceneObject* last = _stairs.back().Get()) {
            last->SetLocalScale({BladeXScale, std::max(size - static_cast<float>(_bladeHeight), 0.0f), BladeZScale});
        }
    }
}

void BladeBuilder::Build(float size) {
    if (_stairs.empty()) return;  // segments stack on the tip
    const std::size_t preset = static_cast<std::size_t>(_presetNum);
    const int whole = static_cast<int>(size);
    while (_bladeHeight < whole || _stairs.size() == 1) {
        if (engine::SceneObject* last = _stairs.back().Get()) last->SetLocalScale({BladeXScale, 1, BladeZScale});
        const float y = _picksHeight[preset] + static_cast<float>(_bladeHeight);
        _stairs.push_back(MakePiece(_bladeBase[preset], y, 0.1f));
        // Two, three and four pieces give 0, 5 and 10, so a size of 9 stops at four pieces, the
        // tip included.
        _bladeHeight = static_cast<int>(SegmentLength) * static_cast<int>(_stairs.size()) - 10;
    }
}

engine::SceneObject& BladeBuilder::MakePiece(const engine::Template& piece, float y, float yScale) {
    engine::SceneObject& made = engine::Instantiate(piece, &Object());
    made.SetLocalPosition({0, y, 0});
    made.SetLocalRotation(engine::Quat::Identity());
    made.SetLocalScale({BladeXScale, yScale, BladeZScale});
    return made;
}

}  // namespace game::level

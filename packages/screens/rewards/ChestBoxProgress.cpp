/*
 * Draws the chest-box bar and decides whether the box opens. Start reads the stored progress and
 * the configured step, then launches two routines side by side: SetProgress eases the bar and its
 * text towards the target, while SetFinalValues waits a fixed time, stops the easing and writes
 * the exact percentage. At 100 or more it goes on to open the chest-box screen after a further
 * pause.
 */
#include "packages/screens/rewards/ChestBoxProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/remote-config/LunavexConfig.h"
#include "packages/remote-config/LunavexRemoteConfigFactory.h"
#include "packages/screens/LunaVexScreensManager.h"

namespace packages::screens::rewards {

int ChestBoxProgress::ClampDelta(int configured) { return std::clamp(configured, 0, FullProgress); }

std::string ChestBoxProgress::PercentText(int percent) { return std::to_string(percent) + "%"; }

void ChestBoxProgress::Start() {
    if (engine::SceneObject* screens = engine::Find(LunaVexScreensManager::ObjectName, true)) {
        _lunaVexScreensManager = screens->GetComponent<LunaVexScreensManager>();
    }
    // Stays in force if creating or reading the configuration throws.
    int delta = DefaultDelta;
    try {
        _lunavexConfig = remoteconfig::LunavexRemoteConfigFactory::Create();
        delta = _lunavexConfig->ChestBoxDeltaPercentage();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Cat("ChestBoxProgress: no configuration, the step stays ", delta, ": ", e.what()));
    }
    delta = ClampDelta(delta);
    auto* wrapper = BaseWrapper();
    // Read before the wrapper is given the step, so the bar starts from the old progress. Without
    // game state it starts empty.
    const int stored = wrapper ? std::clamp(wrapper->GetChestBoxProgress(), 0, FullProgress) : 0;
    if (wrapper != nullptr) {
        wrapper->SetChestBoxProgress(delta);
    } else {
        engine::Log::Error("ChestBoxProgress: no game state; the chest-box progress is not stored");
    }
    SetFillHeight(_fullVolume * static_cast<float>(stored) * 0.01f);
    // Only the drawn height is capped. With 95 stored, a step of 10 and a full height of 100, the
    // target is 100, while SetFinalValues gets 105 and treats it as full.
    const float target = std::min(_fullVolume, _fullVolume * static_cast<float>(stored + delta) * 0.01f);
    _progressCorutine = StartRoutine(SetProgress(target));
    StartRoutine(SetFinalValues(stored + delta));
}

float ChestBoxProgress::FillHeight() const {
    const auto* fill = _fillSprite.Get();
    return fill ? fill->sizeDelta.y : 0;
}

void ChestBoxProgress::SetFillHeight(float height) {
    if (auto* fill = _fillSprite.Get()) fill->sizeDelta.y = height;
}

engine::Routine ChestBoxProgress::SetProgress(float target) {
    const float speed = std::clamp(_fillingSpeed, 0.0f, 1.0f);
    while (FillHeight() < target) {
        co_await engine::Seconds(FillStepSeconds);
        // At speed 0.05 from 0 to 100 the heights are 5, 9.75, 14.26 and so on, each step smaller,
        // so the exact figure is left to SetFinalValues.
        const float height = FillHeight() + (target - FillHeight()) * speed;
        SetFillHeight(height);
        if (auto* text = _textProgress.Get(); text && _fullVolume > 0) {
            text->SetText(PercentText(static_cast<int>(std::floor(height / _fullVolume * 100.0f))));
        }
        // At speed 0 the height would never change and the loop would not end.
        if (speed <= 0) co_return;
    }
}

engine::Routine ChestBoxProgress::SetFinalValues(int finalProgress) {
    co_await engine::Seconds(_setFinalValueTime);
    // Stopped before the text is written, or a later easing step could replace the final figure.
    if (_progressCorutine) StopRoutine(_progressCorutine);
    _progressCorutine = {};
    const bool full = finalProgress >= FullProgress;
    if (auto* text = _textProgress.Get()) text->SetText(PercentText(full ? FullProgress : finalProgress));
    if (full) StartRoutine(OpenChestBoxScreen());
}

engine::Routine ChestBoxProgress::OpenChestBoxScreen() {
    co_await engine::Seconds(_timeBeforeChestBox);
    if (auto* screens = _lunaVexScreensManager.Get()) {
        screens->ShowChestBox();
    } else {
        engine::Log::Error("ChestBoxProgress: no screens manager to open the chest box");
    }
}

}  // namespace packages::screens::rewards

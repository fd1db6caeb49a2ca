/*
 * Drives a progress bar on a timer, not from real work. Start picks one of two routines; both
 * raise startAsyncLoadEvent first and loadEvent once at the end. SteadyRun fills evenly over
 * _loadingTime, while RandomizedRun climbs through a list of stops, each with a limited time
 * budget.
 */
#include "packages/screens/start/FakeLoading.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace packages::screens {
namespace {
constexpr float kStep = 0.02f;
}

void FakeLoading::Start() {
    SetBar(0);
    StartRoutine(_randomizeTime ? RandomizedRun() : SteadyRun());
}

float FakeLoading::Bar() const {
    const auto* bar = _progressBar.Get();
    return bar ? bar->Value() : 0;
}

void FakeLoading::SetBar(float value) {
    if (auto* bar = _progressBar.Get()) bar->SetValue(value);
}

void FakeLoading::ShowPercent(const std::string& label) {
    if (auto* text = _progressText.Get()) {
        text->SetText(label + " " + std::to_string(static_cast<int>(std::trunc(Bar() * 100))) + "%");
    }
}

engine::Routine FakeLoading::SteadyRun() {
    startAsyncLoadEvent.Invoke();
    float remaining = _loadingTime;
    // Read before the first ShowPercent, which overwrites the text; otherwise percentages would
    // pile up in the label.
    const std::string label = _progressText ? _progressText->GetText() : std::string();
    // A loading time of 0 skips the loop, so the division below never sees it and loadEvent
    // follows at once.
    while (remaining > 0) {
        co_await engine::NextFixedStep();
        // Once per physics step, so the step is what passed.
        remaining -= engine::World::Require().Clock().fixedDeltaTime;
        ShowPercent(label);
        SetBar(std::clamp((_loadingTime - remaining) / _loadingTime, 0.0f, 1.0f));
    }
    loadEvent.Invoke();
}

engine::Routine FakeLoading::RandomizedRun() {
    startAsyncLoadEvent.Invoke();
    const std::string label = _progressText ? _progressText->GetText() : std::string();
    std::vector<float> stops;
    if (randomStops) {
        stops = randomStops();
        // Stops are taken from the back, so reversing makes the supplied order the playing order;
        // the random list is sorted descending for the same reason.
        std::reverse(stops.begin(), stops.end());
    } else {
        const int count = engine::Random::Range(1, 3);
        for (int i = 0; i < count; ++i) stops.push_back(engine::Random::Range(0.0f, 1.0f));
        stops.push_back(1.0f);
        std::sort(stops.begin(), stops.end(), std::greater<>());
    }
    // Stops 0.3, 0.7 and 1.0 with a loading time of 4 give 2 segments of 2 s, so the bar moves
    // 0.02 / 2 = 0.01 per step. The minimum of 1 covers lists with one stop or none.
    const int count = std::max(1, static_cast<int>(stops.size()) - 1);
    const float segment = _loadingTime / static_cast<float>(count);
    co_await engine::EndOfFrame();
    if (stops.empty()) {
        loadEvent.Invoke();
        co_return;
    }
    float stop = stops.back();
    stops.pop_back();
    float budget = segment;
    // Bounded: each step either moves the bar by 0.02 / segment or uses 0.02 s of a stop's budget.
    while (true) {
        // Loops because one step can finish several stops, such as equal ones. The budget also
        // ends the run when no bar is set and Bar() stays 0.
        while (Bar() >= stop || budget <= 0) {
            if (stops.empty()) {
                loadEvent.Invoke();
                co_return;
            }
            stop = stops.back();
            stops.pop_back();
            budget = segment;
        }
        ShowPercent(label);
        const float move = segment > 0 ? kStep / segment : 1.0f;
        SetBar(std::min(stop, Bar() + move));
        budget -= kStep;
        co_await engine::Seconds(kStep);
    }
}

}  // namespace packages::screens

#pragma once
// The loading bar of the loading scene: it starts the real load (startAsyncLoadEvent), fills over
// `_loadingTime` with its percentage beside the label, and then completes it (loadEvent), once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Slider;
class Text;
}

namespace packages::screens {

class FakeLoading final : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Slider> _progressBar;
    engine::Ref<engine::ui::Text> _progressText;
    float _loadingTime = 2;
    bool _randomizeTime = false;
    engine::Event<> startAsyncLoadEvent;
    engine::Event<> loadEvent;

    void Start() override;

    // The randomised run's stops, smallest first and 1.0 last; tests give their own.
    std::function<std::vector<float>()> randomStops;

private:
    engine::Routine SteadyRun();
    engine::Routine RandomizedRun();
    void ShowPercent(const std::string& label);
    float Bar() const;
    void SetBar(float value);
};

}  // namespace packages::screens

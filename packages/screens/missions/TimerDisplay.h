#pragma once
// The countdown to the next day of missions, "HH:MM:SS".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <string>

namespace engine::ui {
class Text;
}

namespace packages::screens::missions {

class TimerDailyMissionsMono;

class TimerDisplay final : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // A part of the countdown: two digits, "0" before a number below 10.
    static std::string ChangeDisplayNumber(int number);
    // "HH:MM:SS" of a time left, whole seconds counted towards zero.
    static std::string Format(std::chrono::duration<double> timeLeft);

    engine::Ref<engine::ui::Text> _timerDisplay;

private:
    engine::Ref<TimerDailyMissionsMono> _timer;
    long long _shownSeconds = -1;  // the text changes only when the second does
};

}  // namespace packages::screens::missions

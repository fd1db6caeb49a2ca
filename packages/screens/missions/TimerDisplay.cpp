/*
 * Shows the time left by asking the clock once a frame and rewriting the text when the whole
 * second changes. Start looks for the clock once; while the clock or the text is missing, Update
 * does nothing.
 */
#include "packages/screens/missions/TimerDisplay.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "packages/screens/missions/TimerDailyMissionsMono.h"

#include <cmath>

namespace packages::screens::missions {

void TimerDisplay::Start() { _timer = engine::FindObjectOfType<TimerDailyMissionsMono>(); }

void TimerDisplay::Update() {
    TimerDailyMissionsMono* timer = _timer.Get();
    engine::ui::Text* text = _timerDisplay.Get();
    if (!timer || !text) return;
    const auto left = timer->TimeLeft();  // once a frame: reading it can announce the new day
    const auto whole = static_cast<long long>(std::trunc(left.count()));
    if (whole == _shownSeconds) return;
    _shownSeconds = whole;
    text->SetText(Format(left));
}

std::string TimerDisplay::ChangeDisplayNumber(int number) {
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

// 3725.9 seconds is cut to 3725, which gives 1 hour, 62 % 60 = 2 minutes and 5 seconds:
// "01:02:05". A value of -0.5 is cut to 0 and shows "00:00:00".
std::string TimerDisplay::Format(std::chrono::duration<double> timeLeft) {
    const auto total = static_cast<long long>(std::trunc(timeLeft.count()));
    const int hours = static_cast<int>(total / 3600);
    const int minutes = static_cast<int>(total / 60 % 60);
    const int seconds = static_cast<int>(total % 60);
    return ChangeDisplayNumber(hours) + ":" + ChangeDisplayNumber(minutes) + ":" + ChangeDisplayNumber(seconds);
}

}  // namespace packages::screens::missions

/*
 * Reads and writes the clock of the current World on each call and keeps no state of its own, so a
 * World must exist before these are used.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::DeltaTime() {
    const auto& t = World::Require().Clock();
    // Code run inside a physics step gets the step length, so the same movement code fits both
    // kinds of update.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Require().Clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return World::Require().Clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // A zero or negative step is ignored and the old one stays.
    if (seconds > 0) World::Require().Clock().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return World::Require().Clock().timeScale; }
// A negative scale becomes 0.
void Time::SetTimeScale(float scale) { World::Require().Clock().timeScale = scale < 0 ? 0 : scale; }
double Time::Now() {
    const auto& t = World::Require().Clock();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::UnscaledNow() { return World::Require().Clock().unscaledTime; }
double Time::FixedNow() { return World::Require().Clock().fixedTime; }
double Time::RealtimeSinceStartup() { return World::Require().Clock().realtimeSinceStartup; }
int Time::FrameCount() { return World::Require().Clock().frameCount; }
int Time::TargetFrameRate() { return World::Require().Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Require().Clock().targetFrameRate = fps; }

}  // namespace engine

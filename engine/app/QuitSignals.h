#pragma once
// A terminate or interrupt signal (SIGTERM, SIGINT) is a quit like any other: the frame loop ends at
// the next frame, the quit callbacks run and saved state is closed. A second signal ends the process
// at once, for a program that does not get out of its frame.
namespace engine {

void InstallQuitSignals();
// The signal received since the last call, 0 when none.
int TakeQuitSignal();

}  // namespace engine

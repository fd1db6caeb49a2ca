#pragma once
// Process-level state game code may ask about: quitting, focus, the fatal-error exit.
#include <string_view>

namespace engine {

class Application {
public:
    // Asks the runner to stop after the current frame.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    static void ResetQuit();
    static bool IsFocused();
    // Ends the process at once as a fatal error: logs are flushed and the exit status is kFatalExitCode.
    [[noreturn]] static void ForceCrash();
    static constexpr int kFatalExitCode = 70;
};

}  // namespace engine

/*
 * Keeps the quit request and its exit code in process-wide atomics and takes focus from the
 * current world, or reports true when there is none.
 */
#include "engine/core/Application.h"

#include <atomic>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::atomic<bool> g_quit{false};
std::atomic<int> g_exitCode{0};
}  // namespace

void Application::Quit(int exitCode) {
    // Stored before the flag, so a thread that sees the request finds its code.
    g_exitCode = exitCode;
    g_quit = true;
}
bool Application::IsQuitRequested() { return g_quit; }
int Application::ExitCode() { return g_exitCode; }
void Application::ResetQuit() {
    g_quit = false;
    g_exitCode = 0;
}
bool Application::IsFocused() {
    World* w = World::Current();
    return w ? w->HasFocus() : true;
}

void Application::ForceCrash() {
    Log::Flush();
    // Skips destructors and atexit handlers, hence the flush before it.
    std::_Exit(kFatalExitCode);
}

}  // namespace engine

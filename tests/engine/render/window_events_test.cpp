/*
 * Pushes made-up SDL window events through a real SdlWindowDriver and checks which pause and focus
 * callbacks a component hears, along with the flags that World reports. A table drives the test.
 * Its steps share one window and one World, so each row starts from the state the row before it
 * left, and their order matters.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SdlWindowDriver.h"
#include "engine/core/Core.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace engine;

// Records the application events that reach components, in order.
class AppEventLog final : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    std::vector<std::string> events;
};

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

TEST(WindowEvents, MinimiseRestoreAndFocusReachComponentsAsPauseAndFocusOnceEach) {
    if (!tests::HasDisplay()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = SdlWindowDriver::Open({.width = 200, .height = 300, .vsync = false, .visible = false}, error);
    ASSERT_NE(window, nullptr) << error;
    World world;
    auto& log = CreateObject("Log").AddComponent<AppEventLog>();
    float dt = 0;
    ASSERT_TRUE(window->BeginFrame(dt));  // the window's own start-up events
    world.AdvanceFrame(dt);
    // Start-up events may already have reached the component. Each step compares the log as a
    // whole, so it has to start empty.
    log.events.clear();
    const auto frame = [&] {
        ASSERT_TRUE(window->BeginFrame(dt));
        world.AdvanceFrame(1.0f / 60.0f);
    };

    struct Step {
        std::vector<Uint8> window;
        std::vector<std::string> heard;
        bool paused;
        bool focused;
    };
    // Repeats within a frame must collapse: the third row pushes minimise twice and a focus loss
    // between them, yet expects one blur and then one pause. The last row pushes only a focus gain
    // after a hide, and still expects a resume before the focus.
    const Step steps[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST}, {"blur"}, false, false},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, {"focus"}, false, true},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {"blur", "pause"}, true, false},
        {{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, {"resume", "focus"}, false, true},
        {{SDL_WINDOWEVENT_HIDDEN}, {"blur", "pause"}, true, false},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, {"resume", "focus"}, false, true},  // focus back means in front again
    };
    for (const auto& step : steps) {
        for (const Uint8 e : step.window) PushWindowEvent(e);
        frame();
        EXPECT_EQ(log.events, step.heard);
        EXPECT_EQ(world.IsPaused(), step.paused);
        EXPECT_EQ(world.HasFocus(), step.focused);
        log.events.clear();
    }
}

}  // namespace

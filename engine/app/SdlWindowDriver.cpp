/*
 * Opens an SDL window with an OpenGL ES context and drives frames through it. Open builds a State
 * and hands it to the driver only when window and context both exist. BeginFrame then measures the
 * time since the last frame and drains the SDL queue through State::Handle, which queues pointers,
 * text and keys on Input and passes pause and focus to the current world. EndFrame presents and,
 * without vsync, sleeps out the rest of the frame. The drawable size kept in State is shared by
 * Screen and the pointer conversions, so it has to follow window resizes.
 */
#include "engine/app/SdlWindowDriver.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {
// Size of the finger table, so touch pointer ids run from 1 to 10.
constexpr int kMaxFingers = 10;
constexpr int kMousePointer = 0;  // touch fingers take the ids after it
}  // namespace

// Owns the window, the context and one use of SDL's video subsystem, so it may only be created
// after SDL_InitSubSystem has succeeded. Every later way out of Open, failed or not, then cleans
// up through the destructor.
struct SdlWindowDriver::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool vsync = false;
    bool mouseDown = false;
    std::array<SDL_FingerID, kMaxFingers> fingers{};
    std::array<bool, kMaxFingers> fingerUsed{};
    // What the world was last told, so repeated window events give one pause or focus change each.
    bool paused = false;
    bool focused = true;
    std::uint64_t lastCounter = 0;
    std::chrono::steady_clock::time_point frameStart;
    int width = 0, height = 0;

    // The context goes before the window it was made for. Either may be null when Open gave up
    // early.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last SDL user also releases what SDL keeps for the whole process (D-Bus connection, hints).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    // Asks for the drawable size in pixels, which on a high-density display can be larger than the
    // window size that mouse events use.
    void UpdateSize() {
        SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetSize(width, height);
    }
    // Scales window coordinates to drawable pixels and flips y. With a 540 x 960 window and a 1080
    // x 1920 drawable, a click at (100, 200) is scaled by 2 and becomes (200, 1520). A window side
    // of 0 falls back to a scale of 1 instead of dividing by zero.
    Vec2 FromWindow(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1.0f;
        // Screen pixels count from the bottom left.
        return {static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
    }
    // Maps SDL's arbitrary finger id to a small stable slot. The search for a known id comes
    // first, so a finger already tracked keeps its slot; only then does claim take the lowest free
    // one. Without claim an unknown finger gives -1.
    int FingerSlot(SDL_FingerID id, bool claim) {
        for (int i = 0; i < kMaxFingers; ++i) {
            if (fingerUsed[static_cast<std::size_t>(i)] && fingers[static_cast<std::size_t>(i)] == id) return i;
        }
        if (!claim) return -1;
        for (int i = 0; i < kMaxFingers; ++i) {
            if (!fingerUsed[static_cast<std::size_t>(i)]) {
                fingerUsed[static_cast<std::size_t>(i)] = true;
                fingers[static_cast<std::size_t>(i)] = id;
                return i;
            }
        }
        return -1;  // more fingers than tracked: ignored
    }
    // input may be null when no Input exists; window and application events are still handled
    // then.
    void Handle(const SDL_Event& e, Input* input, bool& keepRunning);
    void SetPaused(bool value) {
        if (paused == value) return;
        paused = value;
        if (World* world = World::Current()) world->SendApplicationPause(value);
    }
    void SetFocused(bool value) {
        if (focused == value) return;
        focused = value;
        if (World* world = World::Current()) world->SendApplicationFocus(value);
    }
};

void SdlWindowDriver::State::Handle(const SDL_Event& e, Input* input, bool& keepRunning) {
    switch (e.type) {
        case SDL_QUIT: keepRunning = false; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: keepRunning = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                // A minimised window is a phone's app in the background: it loses focus, then pauses.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetFocused(false);
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
                // Undoes the minimise steps in reverse order: the pause ends first, then focus
                // returns. The cases above only end the pause and leave focus to its own event.
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false);
                    SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetFocused(false);
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Should SDL still send a touch as a mouse, the finger events below already carry it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !input) break;
            // Remembered so that motion counts only while the left button is held; a mouse that
            // merely hovers queues nothing, just as a lifted finger would not.
            mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            input->QueuePointer({mouseDown ? PointerPhase::Down : PointerPhase::Up, kMousePointer, FromWindow(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown || !input) break;
            input->QueuePointer({PointerPhase::Move, kMousePointer, FromWindow(e.motion.x, e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            // Only a finger going down may claim a slot. Motion or release of a finger that found
            // no room gets -1 and is dropped, so no pointer moves or lifts without having been
            // pressed.
            const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            // Finger positions are fractions of the window with y running down. At 540 x 960,
            // (0.5, 0.25) becomes (270, 720).
            const Vec2 p{e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height)};
            const PointerPhase phase =
                e.type == SDL_FINGERDOWN ? PointerPhase::Down : (e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move);
            input->QueuePointer({phase, kMousePointer + 1 + slot, p});
            // Freed only after the Up is queued under this slot's id; the next finger down may
            // then reuse the id.
            if (e.type == SDL_FINGERUP) fingerUsed[static_cast<std::size_t>(slot)] = false;
            break;
        }
        case SDL_TEXTINPUT:
            if (input) input->QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (!input) break;
            // Key repeats are let through for editing, so a held backspace goes on deleting, while
            // the shake below ignores them.
            if (e.key.keysym.sym == SDLK_BACKSPACE) input->QueueEditKey(Input::EditKey::Backspace);
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input->QueueEditKey(Input::EditKey::Submit);
            // The shake stand-in; typing an S into a field shakes too, which a developer build can live with.
            if (!e.key.repeat && e.key.keysym.sym == kShakeKey) input->QueueShake();
            break;
        default: break;
    }
}

// The caller owns the returned driver. On success error is empty; on failure it holds the reason
// and everything opened so far is released.
std::unique_ptr<SdlWindowDriver> SdlWindowDriver::Open(const WindowOptions& options, std::string& error) {
    // EGL gives the same GL ES entry points on X11 and Wayland.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A touch comes as finger events, each finger with its own pointer id; SDL is asked not to send the
    // same touch again as a mouse, which would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Cat("SDL video: ", SDL_GetError());
        return nullptr;
    }
    auto state = std::make_unique<State>();
    const int samples = QualitySettings::ClampedAntiAliasing();
    // Tries the wanted multisampling first, then none: with 4 samples the passes are 4 and 0. With
    // 0 wanted, the first failure is final, as the msaa == 0 check returns. The attributes must be
    // set before SDL_CreateWindow, since they shape the window's pixel format; that is also why a
    // retry needs a new window.
    for (const int msaa : {samples, 0}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
        // A width or height below 1 is raised to 1.
        state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(options.width, 1),
                                         std::max(options.height, 1), flags);
        if (state->window) state->context = SDL_GL_CreateContext(state->window);
        if (state->context) break;
        error = Cat("OpenGL ES 3.0 context: ", SDL_GetError());
        if (state->window) SDL_DestroyWindow(state->window);
        state->window = nullptr;
        if (msaa == 0) return nullptr;
        Log::Warning(Cat("No ", msaa, "x multisampled context (", SDL_GetError(), "); trying without"));
    }
    // A failed multisampled try may have left its message here although the second one worked.
    error.clear();
    SDL_GL_MakeCurrent(state->window, state->context);
    // True only when vsync was both wanted and accepted. EndFrame relies on this to choose between
    // the swap's own wait and sleeping.
    state->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!state->vsync) SDL_GL_SetSwapInterval(0);
    // The window stands in for a phone's screen: it keeps the phone density whatever the monitor says
    // (a desktop's 96 dpi would make a phone-shaped window measure as a tablet); its size picks the device.
    state->UpdateSize();
    // Starts the clock for the first delta; left at 0, the first frame would measure from the
    // counter's origin.
    state->lastCounter = SDL_GetPerformanceCounter();
    state->frameStart = std::chrono::steady_clock::now();
    Log::Info(Cat("Window ", state->width, " x ", state->height, ", vsync ", state->vsync ? "on" : "off"));
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<SdlWindowDriver>(new SdlWindowDriver(std::move(state)));
}

SdlWindowDriver::SdlWindowDriver(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Defined here because destroying the unique_ptr needs the complete State type.
SdlWindowDriver::~SdlWindowDriver() = default;

int SdlWindowDriver::DrawableWidth() const { return _state->width; }
int SdlWindowDriver::DrawableHeight() const { return _state->height; }

// Uses two clocks: the performance counter gives the delta, and frameStart is the point EndFrame
// sleeps from.
bool SdlWindowDriver::BeginFrame(float& unscaledDelta) {
    State& s = *_state;
    s.frameStart = std::chrono::steady_clock::now();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - s.lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    s.lastCounter = now;
    // A long stall, such as a dragged window or a debugger stop, counts as one second at most.
    unscaledDelta = static_cast<float>(std::clamp(seconds, 0.0, 1.0));
    Input* input = Input::Get();
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) s.Handle(e, input, keepRunning);
    return keepRunning;
}

void SdlWindowDriver::EndFrame() {
    State& s = *_state;
    SDL_GL_SwapWindow(s.window);
    if (s.vsync) return;
    // A target of 0 or less means no pacing at all.
    const int fps = Time::TargetFrameRate();
    if (fps <= 0) return;
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // Measured from the frame's start, so work already done counts. At 60 fps the slot is about
    // 16.7 ms: after 10 ms of work it sleeps some 6.7 ms, and after 20 ms it returns at once.
    std::this_thread::sleep_until(s.frameStart + frame);
}

}  // namespace engine

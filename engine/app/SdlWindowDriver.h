#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context, events turned into fingers and the shake key.
#include <memory>
#include <string>

#include "engine/app/FrameDriver.h"

namespace engine {

struct WindowOptions {
    std::string title = {};  // the program passes its name
    int width = 540;   // portrait by default
    int height = 960;
    bool vsync = true;  // otherwise sleeps to the target frame rate
    bool visible = true;
};

class SdlWindowDriver final : public FrameDriver {
public:
    // Null with the reason in error when no window or GL ES 3 context can be had.
    static std::unique_ptr<SdlWindowDriver> Open(const WindowOptions& options, std::string& error);
    ~SdlWindowDriver() override;
    SdlWindowDriver(const SdlWindowDriver&) = delete;
    SdlWindowDriver& operator=(const SdlWindowDriver&) = delete;

    // Polls events (fingers, shake key, resize, close) and measures the frame delta. Minimising,
    // restoring and focus changes reach the current world as application pause and focus, each once.
    bool BeginFrame(float& unscaledDelta) override;
    // Presents the frame, then waits for vsync or sleeps to the target frame rate.
    void EndFrame() override;

    int DrawableWidth() const;
    int DrawableHeight() const;

    static constexpr int kShakeKey = 's';  // stands in for shaking the phone

private:
    struct State;
    explicit SdlWindowDriver(std::unique_ptr<State> state);
    std::unique_ptr<State> _state;
};

}  // namespace engine

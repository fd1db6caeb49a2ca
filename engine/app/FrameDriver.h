#pragma once
// Supplies frames to the runner: a headless clock, or a window that polls its events and presents.

namespace engine {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Returns false when the program should stop (the window was closed).
    virtual bool BeginFrame(float& unscaledDelta) = 0;
    virtual void EndFrame() {}
};

// Fixed frame delta, so headless runs are deterministic.
class HeadlessDriver final : public FrameDriver {
public:
    explicit HeadlessDriver(float delta = 1.0f / 60.0f) : _delta(delta) {}
    bool BeginFrame(float& unscaledDelta) override {
        unscaledDelta = _delta;
        return true;
    }

private:
    float _delta;
};

}  // namespace engine

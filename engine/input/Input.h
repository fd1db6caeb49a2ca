#pragma once
// Input queued per frame: pointer events (mouse and touch as fingers), the shake stand-in, network reachability.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vec2 position;  // screen pixels, origin at the bottom left
};

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Input final : public Subsystem {
public:
    // The input of the current world; null when none was installed.
    static Input* Get();

    // Devices and tests queue events; they become this frame's events at the next input stage.
    void QueuePointer(PointerEvent event);
    // A shake reads as the accelerometer does on a phone: one frame whose acceleration jolts by
    // kShakeJolt (in g) away from the resting reading, then the resting reading again.
    void QueueShake();
    void SetAcceleration(Vec3 acceleration) { _acceleration = acceleration; }
    static constexpr Vec3 kShakeJolt{3, 0, 0};
    // Typed text and the two editing keys, for the focused input field.
    enum class EditKey { Backspace, Submit };
    void QueueText(std::string utf8) { _incomingText.push_back(std::move(utf8)); }
    void QueueEditKey(EditKey key) { _incomingKeys.push_back(key); }
    const std::vector<std::string>& FrameText() const { return _frameText; }
    const std::vector<EditKey>& FrameEditKeys() const { return _frameKeys; }

    const std::vector<PointerEvent>& FrameEvents() const { return _frame; }
    bool IsPointerDown(int pointerId = 0) const;
    Vec2 PointerPosition(int pointerId = 0) const;
    int PointerCount() const { return static_cast<int>(_down.size()); }
    bool ShakenThisFrame() const { return _shakenThisFrame; }
    // The device acceleration in g this frame (at rest: gravity, (0, -1, 0)).
    Vec3 Acceleration() const { return _shakenThisFrame ? _acceleration + kShakeJolt : _acceleration; }

    static NetworkReachability Reachability();
    static void SetReachable(bool reachable);

    void OnInput() override;

private:
    struct Pointer {
        int id;
        Vec2 position;
    };
    std::vector<PointerEvent> _incoming;
    std::vector<PointerEvent> _frame;
    std::vector<Pointer> _down;
    std::vector<std::string> _incomingText, _frameText;
    std::vector<EditKey> _incomingKeys, _frameKeys;
    bool _shakeQueued = false;
    bool _shakenThisFrame = false;
    Vec3 _acceleration{0, -1, 0};
};

}  // namespace engine

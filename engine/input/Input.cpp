/*
 * Turns input queued between frames into a stable view for one frame. Queue calls fill the
 * incoming buffers; OnInput swaps them into the frame buffers, then replays the pointer events in
 * order to update the list of held pointers that the down and position queries read.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
// Shared by the whole process rather than kept per world, and atomic so that it can be set and
// read from different threads.
std::atomic<bool> g_reachable{true};
}

Input* Input::Get() {
    World* w = World::Current();
    return w ? w->GetSubsystem<Input>() : nullptr;
}

void Input::QueuePointer(PointerEvent event) { _incoming.push_back(event); }
void Input::QueueShake() { _shakeQueued = true; }

void Input::OnInput() {
    _frame.clear();
    // Swapping after the clear leaves the incoming buffer empty and reuses both allocations.
    _frame.swap(_incoming);
    _frameText.clear();
    _frameText.swap(_incomingText);
    _frameKeys.clear();
    _frameKeys.swap(_incomingKeys);
    _shakenThisFrame = std::exchange(_shakeQueued, false);
    for (const auto& e : _frame) {
        // Looked up afresh for each event, since push_back and erase invalidate iterators. A Down
        // and Up in the same frame both stay in _frame, yet the pointer ends up not held.
        auto it = std::find_if(_down.begin(), _down.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
        switch (e.phase) {
            case PointerPhase::Down:
                if (it == _down.end()) {
                    _down.push_back({e.pointerId, e.position});
                } else {
                    it->position = e.position;
                }
                break;
            case PointerPhase::Move:
                if (it != _down.end()) it->position = e.position;
                break;
            case PointerPhase::Up:
                if (it != _down.end()) _down.erase(it);
                break;
        }
    }
}

bool Input::IsPointerDown(int pointerId) const {
    return std::any_of(_down.begin(), _down.end(), [&](const Pointer& p) { return p.id == pointerId; });
}

Vec2 Input::PointerPosition(int pointerId) const {
    for (const auto& p : _down) {
        if (p.id == pointerId) return p.position;
    }
    return {};
}

NetworkReachability Input::Reachability() {
    return g_reachable ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}
void Input::SetReachable(bool reachable) { g_reachable = reachable; }

}  // namespace engine

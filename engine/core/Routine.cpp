/*
 * Runs component-owned coroutines by resuming each one when its requested wait ends. Start runs a
 * routine up to its first wait; the awaiter then stores the wait through CurrentRoutine and
 * PrepareWait, and one of the three resume passes picks it up later. Finish reports an escaped
 * error and destroys the coroutine, but the entry stays in the list until Compact or Clear. Since
 * passes index up to a size taken at their start, entries must not be erased while a pass runs.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
thread_local RoutineEntry* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
RoutineEntry& CurrentRoutine() {
    if (!g_current) throw std::logic_error("a routine wait was awaited outside a routine started by StartRoutine");
    return *g_current;
}

void PrepareWait(RoutineEntry& entry, WaitKind kind, double seconds, std::function<bool()> condition) {
    const TimeState& t = World::Require().Clock();
    entry.wait = kind;
    // The earliest frame in which ResumeFrame may wake this entry: a wait made in frame 10 resumes
    // in frame 11 at the soonest, even for zero seconds.
    entry.wakeFrame = t.frameCount + 1;
    entry.condition = std::move(condition);
    switch (kind) {
        // Inside a fixed step the delay counts from the fixed clock, otherwise from the scaled
        // frame clock.
        case WaitKind::Seconds: entry.wakeTime = (t.inFixedStep ? t.fixedTime : t.time) + seconds; break;
        case WaitKind::UnscaledSeconds: entry.wakeTime = t.unscaledTime + seconds; break;
        default: entry.wakeTime = 0; break;
    }
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsAlive() || !owner.Object().ActiveInHierarchy()) {
        Log::Warning(Cat("Routine not started: ", owner.Object().Name(), " is inactive"));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++_nextId;
    entry->owner = Ref<Component>(&owner);
    entry->top = routine.Release();
    entry->leaf = entry->top;
    // The entry lives on the heap, so this reference survives even if the routine starts others
    // and the vector grows during Resume.
    RoutineEntry& e = *entry;
    _entries.push_back(std::move(entry));
    Resume(e);
    return RoutineHandle{e.id};
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    // Saved and restored because a routine may start another one, which nests a second Resume
    // inside this one.
    RoutineEntry* previous = g_current;
    g_current = &entry;
    entry.running = true;
    // Cleared so that an old wait cannot fire again; the next awaiter sets a new one.
    entry.wait = WaitKind::None;
    // Resumes the innermost waiting coroutine, not the top one. Exceptions from a routine body are
    // stored in its promise, so control comes back here and the lines below still run.
    entry.leaf.resume();
    entry.running = false;
    g_current = previous;
    // A stop requested from inside the routine is carried out here, once the coroutine is
    // suspended and its frame may be destroyed.
    if (entry.top.done() || entry.stopped) Finish(entry);
}

void RoutineScheduler::Finish(RoutineEntry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    if (entry.top) {
        // An error in an awaited child is rethrown in its parent, so one that nobody catches ends
        // up in the top promise.
        if (entry.top.done() && entry.top.promise().error) {
            try {
                std::rethrow_exception(entry.top.promise().error);
            } catch (const std::exception& e) {
                World::LogCallbackError(entry.owner.Get(), "routine", e.what());
            } catch (...) {
                World::LogCallbackError(entry.owner.Get(), "routine", "unknown exception");
            }
        }
        entry.top.destroy();
        // Clearing the handle keeps Clear from destroying the same coroutine twice.
        entry.top = {};
    }
    entry.condition = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : _entries) {
        if (e->id != handle.id || e->finished) continue;
        e->stopped = true;
        // A running routine is only marked, because its frame cannot be destroyed while it
        // executes; Resume finishes it.
        if (!e->running) Finish(*e);
        return;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : _entries) {
        // The owner handle reads null once invalidated, so StopAll must be called before that to
        // match its entries.
        if (e->finished || e->owner.Get() != &owner) continue;
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : _entries) {
        if (e->id == handle.id) return !e->finished && !e->stopped;
    }
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->finished && !e->stopped; }));
}

void RoutineScheduler::ResumeFrame(double time, double unscaledTime, int frame) {
    // Routines started during the pass land beyond this count and are not visited until a later
    // pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *_entries[i];
        if (e.finished || e.running) continue;
        if (!e.owner) {
            Finish(e);
            continue;
        }
        if (frame < e.wakeFrame) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::Frame: due = true; break;
            // The epsilon absorbs rounding in summed frame times: with a wake time of 2.5, a clock
            // at 2.4999995 already counts as due.
            case WaitKind::Seconds: due = time + kTimeEpsilon >= e.wakeTime; break;
            case WaitKind::UnscaledSeconds: due = unscaledTime + kTimeEpsilon >= e.wakeTime; break;
            case WaitKind::Until:
            case WaitKind::While: {
                bool value = false;
                const bool ok = World::Call(e.owner.Get(), "routine condition", [&] { value = e.condition(); });
                // A condition whose call fails ends the routine, rather than being tested again
                // each frame.
                if (!ok) {
                    Finish(e);
                    continue;
                }
                due = e.wait == WaitKind::Until ? value : !value;
                break;
            }
            // Fixed-step and end-of-frame waits are left to their own passes.
            default: break;
        }
        if (due) Resume(e);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *_entries[i];
        // The wake frame is not checked, so this wait can end in the frame that began it, though
        // not twice in one pass.
        if (e.finished || e.running || e.wait != WaitKind::FixedStep) continue;
        if (!e.owner) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *_entries[i];
        if (e.finished || e.running || e.wait != WaitKind::EndOfFrame) continue;
        if (!e.owner) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const auto& e) { return e->finished && !e->running; });
}

void RoutineScheduler::Clear() {
    for (auto& e : _entries) {
        if (e->top) {
            e->top.destroy();
            e->top = {};
        }
        e->finished = true;
    }
    _entries.clear();
}

}  // namespace engine

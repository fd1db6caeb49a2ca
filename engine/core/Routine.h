#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine at the point they wait for.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

enum class WaitKind { None, Frame, Seconds, UnscaledSeconds, FixedStep, EndOfFrame, Until, While };

struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;  // set when awaited by another routine
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it inside the caller until it finishes.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().parent = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() & { return Awaiter{_handle}; }
    Awaiter operator co_await() && { return Awaiter{_handle}; }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// What a waiting routine asks for; filled in by the awaiters below.
struct RoutineEntry {
    std::uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle top;
    std::coroutine_handle<> leaf;  // the innermost routine that waits
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    int wakeFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

namespace detail {
RoutineEntry& CurrentRoutine();  // the routine being resumed; fatal outside one
void PrepareWait(RoutineEntry& entry, WaitKind kind, double seconds, std::function<bool()> condition);
}  // namespace detail

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        RoutineEntry& entry = detail::CurrentRoutine();
        entry.leaf = h;
        detail::PrepareWait(entry, kind, seconds, std::move(condition));
    }
    void await_resume() const noexcept {}
};

// Scaled seconds: resumes on the first frame at or after the time.
inline WaitAwaiter Seconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline WaitAwaiter UnscaledSeconds(double s) { return {WaitKind::UnscaledSeconds, s, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::Frame, 0, {}}; }
inline WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep, 0, {}}; }
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Tested each frame from the next one on.
inline WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
inline WaitAwaiter While(std::function<bool()> condition) { return {WaitKind::While, 0, std::move(condition)}; }

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    // Resumes the routines whose wait is over at this point of the frame.
    void ResumeFrame(double time, double unscaledTime, int frame);
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    void Compact();
    void Clear();

private:
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Run(RoutineEntry& entry, std::coroutine_handle<> h);

    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::uint64_t _nextId = 0;
};

}  // namespace engine

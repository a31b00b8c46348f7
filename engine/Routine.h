#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { NextFrame, Scaled, Realtime };

// A timed routine: a C++20 coroutine owned by a component and resumed by the engine between frames.
// Write routines as member functions taking parameters by value; never as lambdas with captures.
class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::NextFrame;
        double seconds = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().kind = kind;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits in scaled game time (a time scale of 0 freezes it). A wait of 0 lasts one frame.
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds}; }
// Waits in unscaled time.
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds}; }
// Resumes on the next frame.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }

// Identifies a started routine so it can be stopped; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine

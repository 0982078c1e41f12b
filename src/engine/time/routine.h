#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/time.h"

namespace engine {

/// A function that can wait: `co_await Wait(0.5f)`, or `co_await` another routine. `Object::Start` runs one.
/// Write it as a member function with arguments by value; a lambda's captures would not live to the second step.
class [[nodiscard]] Routine {
public:
    /// Where a chain of nested routines stands, and what it waits for.
    struct Suspension {
        std::coroutine_handle<> next;
        std::function<bool()> ready;
    };

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        mHandle.promise().caller = caller;
        mHandle.promise().suspension = caller.promise().suspension;
        return mHandle;
    }
    void await_resume() const {
        if (mHandle.promise().error) std::rethrow_exception(mHandle.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

/// Resumes in the first later frame in which `ready` holds.
struct [[nodiscard]] WaitUntil {
    std::function<bool()> ready;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) { *waiting.promise().suspension = {waiting, std::move(ready)}; }
    void await_resume() const {}
};

inline WaitUntil Wait(float seconds, Clock clock = Clock::Game) {
    return {[clock, due = Time::Now(clock) + seconds] { return Time::Now(clock) + kTimeTolerance >= due; }};
}
inline WaitUntil WaitReal(float seconds) {
    return Wait(seconds, Clock::Real);
}
inline WaitUntil NextFrame() {
    return Wait(0);
}

}  // namespace engine

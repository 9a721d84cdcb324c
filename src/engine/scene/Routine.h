#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace fw {

/// What a routine waits for: `co_await Wait::Seconds(0.5f);`
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame };

    static Wait NextFrame() { return {Kind::NextFrame, 0}; }
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }
    /// Until the frame has been drawn.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }

    Kind For = Kind::NextFrame;
    float Duration = 0;
};

/// A member function that runs over several frames; see Component::StartRoutine. Take its arguments by
/// value, and hold handles rather than pointers across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Waiting = wait;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait Waiting;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    /// Runs to the next wait.
    void Resume() { mFrame.resume(); }
    bool IsDone() const { return mFrame.done(); }
    Wait Waiting() const { return mFrame.promise().Waiting; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

}  // namespace fw

// A function that can wait. It does nothing until it is awaited by another routine or started on an owner
// (Component::StartRoutine, Routines::Start); whoever holds the Routine owns its suspended state.
//
//     Routine Lamp::Blink(int times) {
//         for (; times > 0; --times) {
//             co_await Fade(0.2f);      // another routine; if it never waits it costs no frame
//             co_await Seconds(0.5f);
//         }
//     }
//
// A routine that is a method of something Tracked ends silently when that is gone, and whoever awaited it goes on.
// What it throws reaches the routine that awaited it, or else the log.
// Take parameters by value, and never make a capturing lambda a routine.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Packed.h"
#include "engine/routine/Wait.h"

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

class [[nodiscard]] Routine {
public:
    // The language fixes the lower-case names.
    // Frames of one routine are of one size, so they stand side by side.
    struct promise_type : PackedInMemory<Routine> {
        promise_type() = default;
        /// The compiler passes a method's object first.
        template <class Self, class... Others>
            requires std::is_convertible_v<Self*, const Tracked*>
        explicit promise_type(Self& object, Others&... /*others*/) : self(static_cast<const Tracked&>(object).Life()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        Lifetime self = Lifetime::Endless(); ///< Whose method it is.
        Wait* wait = nullptr;                ///< What it is suspended on: this,
        Routine* nested = nullptr;           ///< or this.
        std::exception_ptr fault;
    };

    struct Awaiter {
        bool await_ready() const { return routine.IsOver(); }
        void await_suspend(std::coroutine_handle<promise_type> outer) const { outer.promise().nested = &routine; }
        void await_resume() const {
            if (routine._frame && routine._frame.promise().fault)
                std::rethrow_exception(routine._frame.promise().fault);
        }
        Routine& routine;
    };

    /// A routine with nothing to do.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    Awaiter operator co_await() { return {*this}; }

    bool IsOver() const { return !_frame || _frame.done(); }

private:
    friend class RoutineStack;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace Engine

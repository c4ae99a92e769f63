// What a routine can co_await beside another routine. A wait lives in the waiting routine and is asked once a frame,
// from the next frame on, whether it is over.
#pragma once

#include <coroutine>
#include <utility>

namespace Engine {

class Wait {
public:
    virtual bool IsOver() = 0;

    // The language fixes the lower-case names.
    virtual bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class [[nodiscard]] NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

/// Scaled time, which stands still in a pause. A wait of 0 ends in the next frame.
class [[nodiscard]] Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

/// The clock's time, whatever the time scale.
class [[nodiscard]] RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

/// Costs no frame if the condition already holds.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(_condition()); }
    bool await_ready() override { return IsOver(); }

private:
    Condition _condition;
};

} // namespace Engine

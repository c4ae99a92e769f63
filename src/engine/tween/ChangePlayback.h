// The tween behind every change of a value. `read` gives whatever the change must know of its start, and runs at the
// first step; `write(start, progress)` sets the value, at every step. Neither runs once the owner is gone.
#pragma once

#include "engine/tween/TweenPlayback.h"

#include <type_traits>

namespace Engine {

template <class Read, class Write>
class ChangePlayback final : public TweenPlayback {
public:
    ChangePlayback(const Tracked& owner, float duration, Read read, Write write)
        : TweenPlayback(owner.Life(), duration), _read(std::move(read)), _write(std::move(write)) {}

private:
    void Begin() override { _start = _read(); }
    void Show(double /*seconds*/, double progress) override { _write(_start, progress); }

    Read _read;
    Write _write;
    std::decay_t<std::invoke_result_t<Read&>> _start{};
};

} // namespace Engine

#include "engine/routine/Wait.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Without it, 0.1f of waiting would take seven frames of a sixtieth instead of six.
constexpr double kRounding = 1e-5;

} // namespace

Seconds::Seconds(double seconds) : _end(Time::Now() + seconds - kRounding) {}

bool Seconds::IsOver() {
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(double seconds) : _end(Time::RealNow() + seconds - kRounding) {}

bool RealSeconds::IsOver() {
    return Time::RealNow() >= _end;
}

} // namespace Engine

// The one source of time. A player's game reads the machine's clock; a headless run reads one that it moves itself.
#pragma once

#include <chrono>

namespace Platform {

using CalendarTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never runs backwards.
    virtual double Seconds() const = 0;
    /// The date and time, which the user may set back.
    virtual CalendarTime Calendar() const = 0;
};

class SystemClock final : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    CalendarTime Calendar() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
public:
    double Seconds() const override { return _seconds; }
    CalendarTime Calendar() const override { return _calendar; }

    void Advance(double seconds) {
        _seconds += seconds;
        _calendar += std::chrono::round<CalendarTime::duration>(std::chrono::duration<double>(seconds));
    }
    void SetCalendar(CalendarTime time) { _calendar = time; }

private:
    double _seconds = 0;
    CalendarTime _calendar = std::chrono::sys_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(12);
};

} // namespace Platform

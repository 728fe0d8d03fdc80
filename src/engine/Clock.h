#pragma once
// Time sources, injected into the runtime so that tests drive frames in virtual time.

#include <cstdint>
#include <limits>

namespace engine {

// A local calendar date-time of the device (no time zone attached).
struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary origin (frame timing).
    virtual double Now() const = 0;
    // Wall-clock seconds since 1970-01-01 00:00:00 UTC, with fraction.
    virtual double WallSeconds() const = 0;
    // The device's local date-time.
    virtual LocalDateTime LocalNow() const = 0;
};

class SystemClock : public Clock {
public:
    double Now() const override;
    double WallSeconds() const override;
    LocalDateTime LocalNow() const override;
};

// Moves only when told to.  Advance moves the monotonic, wall and local times together.
class ManualClock : public Clock {
public:
    ManualClock() { SetLocal(LocalDateTime{2026, 1, 1, 12, 0, 0, 0}); }

    double Now() const override { return m_now; }
    double WallSeconds() const override { return m_wall + m_now; }
    LocalDateTime LocalNow() const override;

    void Advance(double seconds) { m_now += seconds; }
    void SetWallSeconds(double wallAtZero) { m_wall = wallAtZero; }
    // Sets the local date-time as it reads now; it then moves with Advance.
    void SetLocal(const LocalDateTime& local);

private:
    double m_now = 0;
    double m_wall = 1.7e9;
    // The local time set, in milliseconds since 1970-01-01 00:00 of the local
    // calendar, and the monotonic time it was set at.
    std::int64_t m_localBaseMs = 0;
    double m_localSetAt = 0;
    // The calendar date of the day LocalNow last read (the date changes once a
    // day; the clock is read every frame).
    mutable std::int64_t m_datedDay = std::numeric_limits<std::int64_t>::min();
    mutable int m_datedYear = 0, m_datedMonth = 0, m_datedDayOfMonth = 0;
};

}  // namespace engine

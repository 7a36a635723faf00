// The server's time and timers. Time moves only through Advance: virtual in a test, real in gamehall-server.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/DateTime.h"

namespace gh::server {

// Names a timer; 0 names none.
using TimerId = std::uint64_t;

class ServerClock {
public:
    explicit ServerClock(DateTime startDate) : startDate_(startDate) {}

    // Seconds since the server started.
    double Now() const { return now_; }
    DateTime Date() const { return startDate_.AddSeconds(now_); }
    // The date as records carry it.
    std::string DateText() const { return Date().Format("yyyy/MM/dd HH:mm:ss"); }

    TimerId After(double seconds, std::function<void()> action);
    // First after one period.
    TimerId Every(double seconds, std::function<void()> action);
    void Cancel(TimerId timer);

    // Runs the timers that fall due, in order, each at its own time.
    void Advance(double seconds);

private:
    struct Timer {
        double due;
        double period;  // 0: only once
        std::function<void()> action;
    };

    DateTime startDate_;
    double now_ = 0;
    TimerId lastId_ = 0;
    std::map<TimerId, Timer> timers_;
};

}  // namespace gh::server

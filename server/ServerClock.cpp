#include "server/ServerClock.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"

namespace gh::server {

TimerId ServerClock::After(double seconds, std::function<void()> action) {
    timers_[++lastId_] = {now_ + std::max(seconds, 0.0), 0, std::move(action)};
    return lastId_;
}

TimerId ServerClock::Every(double seconds, std::function<void()> action) {
    if (seconds <= 0) throw std::invalid_argument("a timer's period must be above 0");
    timers_[++lastId_] = {now_ + seconds, seconds, std::move(action)};
    return lastId_;
}

void ServerClock::Cancel(TimerId timer) {
    timers_.erase(timer);
}

void ServerClock::Advance(double seconds) {
    const double end = now_ + seconds;
    while (true) {
        const auto next = std::ranges::min_element(timers_, {}, [](const auto& entry) { return entry.second.due; });
        if (next == timers_.end() || next->second.due > end) break;

        // A copy, as the action may cancel its own timer.
        const Timer timer = next->second;
        now_ = timer.due;
        if (timer.period > 0) {
            next->second.due += timer.period;
        } else {
            timers_.erase(next);
        }
        Guarded("server timer", timer.action);
    }
    now_ = end;
}

}  // namespace gh::server

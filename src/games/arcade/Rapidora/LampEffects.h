// The light shows on the ring: the flourish before the main run, and those of the big three, the big four and the
// grand prize, whose blinks bring no flash. The ring's own runs, their trails, ticks and stop blinks are the lamp
// board's.
#pragma once

#include <vector>

#include "games/arcade/lampring/LampBoard.h"

namespace gh::rapidora {

class LampEffectController : public Component {
public:
    // Seconds.
    static constexpr double kWaitTime = 0.2;
    static constexpr double kWaitTime_Startspeed = 0.04;
    static constexpr double kWaitTime_speed = 0.1;
    static constexpr int kBlinks = 4;

    Ref<LampBoard> board;

    // The lamps light in turn and go dark back to the first, twice: 0.8 s for five lamps.
    void StartRun(std::vector<int> lamps);
    // Each lamp blinks four times, with a tick at each blink.
    void BigThreeAward(std::vector<int> lamps);
    // The lamps of the first one's colour light one by one, go dark, light the other way round, and blink.
    void BigFourAward(const std::vector<int>& lamps);
    // From the upper special lamp to the lower one, both ways round: a light runs there and back, then stays.
    void GrandAward();
    void Stop() { StopAllRoutines(); }

private:
    Routine LightStart(std::vector<int> lamps);
    Routine LightBigThree(int lamp);
    Routine LightBigFour(std::vector<int> lamps);
    Routine LightGrand(std::vector<int> lamps);
};

}  // namespace gh::rapidora

/*
 * Maps an award kind to a stopping angle and to a payout in total bets. Both functions are plain
 * switches that keep no state, and a kind outside the four segments yields 0 from either.
 */
#include "games/slots/Wendimere/RulesWheel.h"

namespace gh::wendimere {

float AwardToAngle(WheelGameAwardKinds kind, Chance& chance) {
    constexpr float kFullTurn = 360;
    switch (kind) {
        case WheelGameAwardKinds::_100: {
            // The half picks between two angles for one point: b of 5 gives 5 or -355, a full turn
            // apart, so the closing turn differs in length.
            const int half = chance.Range(0, 900);
            const int b = chance.Range(0, 13);
            return half < 450 ? static_cast<float>(b) : b - kFullTurn;
        }
        case WheelGameAwardKinds::MaxTotalBet: return -static_cast<float>(chance.Range(17, 163));
        case WheelGameAwardKinds::_20: return -static_cast<float>(chance.Range(167, 193));
        case WheelGameAwardKinds::MinTotalBet: return -static_cast<float>(chance.Range(198, 342));
        default: return 0;
    }
}

double WheelAwardTimes(WheelGameAwardKinds kind, double minTB, double maxTB) {
    switch (kind) {
        case WheelGameAwardKinds::_100: return 100;
        case WheelGameAwardKinds::_20: return 20;
        case WheelGameAwardKinds::MaxTotalBet: return maxTB;
        case WheelGameAwardKinds::MinTotalBet: return minTB;
        default: return 0;
    }
}

}  // namespace gh::wendimere

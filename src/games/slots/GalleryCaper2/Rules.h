// GalleryCaper2's symbols and pays, and what a board wins: fifty lines paying multiples of the line bet, a camera wild,
// strongrooms with values, blue thieves that take them and a red thief that collects them in a respin. Plain code,
// shared with the dealer.
#pragma once

#include "games/slots/heist/RulesAward.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::gallery_caper2 {

using heist::HeistAward;
using heist::RespinPlace;

enum GalleryCaper2_slotName {
    None = 0,
    J,
    Q,
    K,
    A,
    WalkieTalkie,
    PoliceBadge,
    Handcuffs,
    PoliceHat,
    Police,
    Icon,
    Wild_Camera,
    Scatter,
    BlueHeist,
    RedHeist,
    Strongroom,  // carries a value
};

inline constexpr heist::Cast kCast{
    .wild = Wild_Camera, .scatter = Scatter, .strongroom = Strongroom, .blue = BlueHeist, .red = RedHeist};
inline constexpr int kScatterKeys = 120;  // a scatter's key is this plus the count
// In the history record the thieves' takes stand among the lines, under these numbers.
inline constexpr int kBlueAwardLine = 51;
inline constexpr int kRedAwardLine = 52;
// The round's Bonus is counted into the calculator's total in thousandths.
inline constexpr double kBonusShare = 1.0 / 1000;

// Lines pay these times the line bet; wilds and scatters pay nothing here.
extern const PayTable kPays;

class GalleryCaper2_WinCalculate {
public:
    explicit GalleryCaper2_WinCalculate(const ServerPays& server = {});

    // `stake.multiplier` is the free game's multiplier. No line is judged while a respin runs, and `bonus` (the
    // round's Bonus) is counted on a board that ends its round.
    HeistAward AwardCal(const Board& board, const std::vector<double>& values, const Stake& stake, RespinPlace respin,
                        bool inFreeGame, double bonus) const;

    PayTable Pays() const { return kPays; }

private:
    ServerPays server_;
};

}  // namespace gh::gallery_caper2

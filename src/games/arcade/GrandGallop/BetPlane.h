// The race's bet panel: the bet panel of the races of six.
#pragma once

#include "games/arcade/pairs/PairBetPlane.h"

namespace gh::grand_gallop {

class GallopBetPlane : public pair_race::PairBetPlane {
public:
    using PairBetPlane::PairBetPlane;

    // Outside bet time the four tools are out of sight. In it, on another seat's view, only repeat is in sight, and
    // still. Cancel comes into sight as the odds come, still until the player's first stake; a stake taken off again
    // to the last, or another seat's view, puts it out of sight until the next stake. On the player's own seat repeat
    // takes a tap in the first bet time, and after it only while last round left stakes that the credit covers.
    void OnFrame() override;

protected:
    // Doubling goes ahead whenever the credit covers the doubled stakes, with no stake too: the form is sent all the
    // same.
    bool DoubleFits(double, double doubled) const override;

private:
    bool RepeatTakesATap() const;

    bool wasOpen_ = false;
    bool cancelInSight_ = false;
    double lastTotal_ = 0;
};
using pair_race::MultiplierOf;

}  // namespace gh::grand_gallop

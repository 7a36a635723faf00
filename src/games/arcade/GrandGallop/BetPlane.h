// The race's bet panel: the bet panel of the races of six.
#pragma once

#include "games/arcade/pairs/PairBetPlane.h"

namespace gh::grand_gallop {

class GallopBetPlane : public pair_race::PairBetPlane {
public:
    using PairBetPlane::PairBetPlane;
};
using pair_race::MultiplierOf;

}  // namespace gh::grand_gallop

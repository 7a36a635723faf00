// The dealer of the three duel line slots: boards with duel reels, ten free spins from three scatters, and the
// record that their history reads. A game gives its kind and its rules.
#pragma once

#include "games/slots/duel_line/Rules.h"
#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeDuelLineDealer(GameKind kind, duel_line::DuelRules rules);

}  // namespace gh::server

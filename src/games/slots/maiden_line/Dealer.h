// The practice server's dealer of CrimsonMaiden and MoonlitSpecter.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeMaidenDealer(GameKind kind);

}  // namespace gh::server

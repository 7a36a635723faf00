// The machine lobby: the list of rooms, taking and leaving a seat, and what is known of machines and their players.
#pragma once

#include "server/Account.h"

namespace gh::server {

// The player's latest notable wins, the newest first.
const std::vector<UserRankStru>& AwardsOf(Account& account);

}  // namespace gh::server

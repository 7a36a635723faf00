// This edition's big fish, kings and Buddha palm on the practice server, and its history records.
#pragma once

#include "games/fish/dealer/FishDealer.h"

namespace gh::server::fishing {

void AddKings(Table& table);

}  // namespace gh::server::fishing

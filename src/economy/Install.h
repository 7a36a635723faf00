#pragma once

namespace gh {

// Adds the lottery to the player-data panel. Throws std::runtime_error for a malformed stored-value setting.
void InstallEconomy();

}  // namespace gh

#pragma once

namespace gh {

// Builds the player-data panel and the floating button, which outlive scenes.
void InstallPlayer();

}  // namespace gh

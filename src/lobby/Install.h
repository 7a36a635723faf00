// Registers the two machine-lobby scenes.
#pragma once

namespace gh {

void InstallLobby();

}  // namespace gh

// Hooks the slot framework into the scenes that lower layers build.
#pragma once

namespace gh {

void InstallSlot();

}  // namespace gh

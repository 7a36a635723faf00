// Registers the hall scene and creates the marquees.
#pragma once

namespace gh {

void InstallHall();

}  // namespace gh

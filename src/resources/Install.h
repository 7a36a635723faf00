// Registers the loading scene and makes the loading panel.
#pragma once

namespace gh {

void InstallResources();

}  // namespace gh

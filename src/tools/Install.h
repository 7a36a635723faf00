// Adds the test switchboard to the objects that a run starts with.
#pragma once

namespace gh {

void InstallTools();

}  // namespace gh

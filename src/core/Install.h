#pragma once

namespace gh {

// Applies the saved language, registers the error scene, and creates the system manager's persistent nodes, which the
// layers above build in. The packaged bundles must be mounted.
void InstallCore();

}  // namespace gh

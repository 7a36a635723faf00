// Where this build's content comes from and goes to.
#pragma once

#include "devtools/pack/Packer.h"

namespace gh::pack {

// Reads the pack-options.json that CMake writes into the build folder, which is found from the running program.
PackOptions OptionsOfThisBuild();

}  // namespace gh::pack

// Lays pictures out on atlas pages and writes the bundle that engine/BundleFormat.h describes.
#pragma once

#include "devtools/pack/Studio.h"

namespace gh::pack {

// A picture or a sound that cannot be made is left out, and noted in `problems`.
std::string WriteBundle(const Content& content, Studio& studio, Problems& problems);

// A PNG of all the pictures with their names.
std::string WriteContactSheet(const Content& content, Studio& studio, Problems& problems);

}  // namespace gh::pack

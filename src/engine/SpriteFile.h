// Pictures that come as loose files and not in a bundle: adverts and downloaded backgrounds.
#pragma once

#include <filesystem>

#include "engine/Assets.h"

namespace gh {

// The whole of a PNG or JPEG file, a pixel to a design unit. Empty when it is neither.
Sprite LoadSpriteFromFile(const std::filesystem::path& file);

}  // namespace gh

// A scene with every widget, every script the texts are written in, and every kind of motion, all of them at work.
#pragma once

#include <string_view>

namespace gh {

inline constexpr std::string_view kGalleryScene = "Gallery";

// Makes the scene loadable in the running engine; once is enough.
void RegisterGallery();

}  // namespace gh

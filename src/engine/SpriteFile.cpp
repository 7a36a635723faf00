#include "engine/SpriteFile.h"

#include "platform/Files.h"
#include "platform/Texture.h"

namespace gh {

// Only the file's size is read now; its bytes are read again whenever the picture is decoded, so a sprite that lives
// as long as an advert costs no memory while it is not drawn.
Sprite LoadSpriteFromFile(const std::filesystem::path& file) {
    auto read = HeldFile(file);
    if (!read) return {};
    const auto bytes = read();
    if (!bytes) return {};
    const Texture header(*bytes);
    Sprite sprite;
    if (header.Width() > 0) {
        sprite.size = {static_cast<float>(header.Width()), static_cast<float>(header.Height())};
        sprite.texture = std::make_shared<Texture>(std::move(read), header.Width(), header.Height());
    }
    return sprite;
}

}  // namespace gh

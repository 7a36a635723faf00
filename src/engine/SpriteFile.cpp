#include "engine/SpriteFile.h"

#include "platform/Files.h"
#include "platform/Texture.h"

namespace gh {

Sprite LoadSpriteFromFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>(ReadFile(file).value_or(""));
    Sprite sprite;
    if (texture->Width() > 0) {
        sprite.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        sprite.texture = std::move(texture);
    }
    return sprite;
}

}  // namespace gh

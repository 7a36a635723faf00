// Pictures, sounds, texts and data, found by name in the mounted bundles. Where two bundles hold a name, the one
// mounted last wins. docs/content.md tells how they are made and lists the shared ones.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace gh {

class AudioClip;
class Texture;

// The edges of a nine-slice picture that keep their size when it is stretched, in design units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// A picture: a part of a texture. Cheap to copy, and still good after its bundle has been unloaded.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0, 0};  // top left
    Vec2 uvMax{1, 1};  // bottom right
    Vec2 size{0, 0};   // native size in design units
    SpriteBorder border;

    bool IsSliced() const { return border != SpriteBorder{}; }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

// A song or a sound effect. Like a sprite, it outlives its bundle.
struct SoundClip {
    std::shared_ptr<AudioClip> clip;
    float length = 0;  // seconds
    std::string name;

    explicit operator bool() const { return clip != nullptr; }
    bool operator==(const SoundClip&) const = default;
};

// An unknown name logs an error and gives an empty value.
Sprite FindSprite(std::string_view name);
SoundClip FindSound(std::string_view name);
std::string FindData(std::string_view name);

// The same for names that may be absent: nothing is logged.
Sprite TryFindSprite(std::string_view name);
SoundClip TryFindSound(std::string_view name);
std::optional<std::string> TryFindData(std::string_view name);
std::optional<std::string> TryFindText(std::string_view key);

// Chooses among the translations of texts and lettered pictures: "en", "zh", "tw", "th", "vi" or "my". What has no
// such translation is given in English, "tw" trying "zh" first.
void SetAssetLanguage(std::string_view code);

// Mounts the bundles packaged in the app's assets folder for the rest of the run. Throws BundleError.
void MountPackagedBundles(const std::filesystem::path& assetsFolder);

}  // namespace gh

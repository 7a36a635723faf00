// A zip of atlas pages, sounds, texts and data with an index. A bundle is mounted for as long as it is held: the
// functions of Assets.h search it, and the scenes it lists can be loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"

namespace gh {

class ZipReader;

// The file is missing, or is not a bundle that this client can read.
struct BundleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Bundle {
public:
    // Both throw BundleError. Only the index is read; pictures and sounds are read and decoded when first used. A file
    // scrambled with a byte other than 0 is unscrambled as it is read.
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file, std::uint8_t scramble = 0);
    static std::shared_ptr<Bundle> FromBytes(std::string bytes);

    ~Bundle();

    // The names of the scenes it lists.
    const std::vector<std::string>& ScenePaths() const;

    // Lookups in this bundle alone, in the current asset language; empty when it has no such thing.
    Sprite TryFindSprite(std::string_view name) const;
    SoundClip TryFindSound(std::string_view name) const;
    std::optional<std::string> TryFindText(std::string_view key) const;
    std::optional<std::string> TryFindData(std::string_view name) const;

private:
    struct Contents;

    explicit Bundle(std::unique_ptr<Contents> contents);
    static std::shared_ptr<Bundle> Mount(const std::function<ZipReader()>& open);

    std::unique_ptr<Contents> contents_;
};

}  // namespace gh

// "patch.json" and "musicPatch.json": the files of a game that is downloaded bundle by bundle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gh {

inline constexpr char kBundleManifest[] = "patch.json";
inline constexpr char kMusicManifest[] = "musicPatch.json";

struct AssetBundleLoadData {
    std::string Name;       // below the game's "Android" folder
    std::string Hash;       // 32 hexadecimal digits, compared as text
    std::uint32_t CRC = 0;  // carried along, never compared
};

using Manifest = std::vector<AssetBundleLoadData>;

// Nothing when the file is missing or malformed. An entry whose name would leave the folder is dropped.
std::optional<Manifest> ReadManifest(const std::filesystem::path& file);
// False, with a warning, when it cannot be written.
bool WriteManifest(const std::filesystem::path& file, const Manifest& manifest);

}  // namespace gh

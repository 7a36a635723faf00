#include "resources/Manifest.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/Files.h"

namespace gh {

using nlohmann::ordered_json;

std::optional<Manifest> ReadManifest(const std::filesystem::path& file) {
    try {
        // The plain type: the ordered one copies, and so recurses into, what a hostile file nests deeply.
        const auto document = nlohmann::json::parse(ReadFile(file).value_or(""));
        Manifest manifest;
        for (const auto& item : document.at("AssetBundles").get_ref<const nlohmann::json::array_t&>()) {
            const auto crc = static_cast<std::uint32_t>(SaturateToInt64(item.value("CRC", 0.0)));
            AssetBundleLoadData entry{item.at("Name"), item.at("Hash"), crc};
            if (PathInside(file.parent_path(), entry.Name)) {
                manifest.push_back(std::move(entry));
            } else {
                LogWarning("Skipped a manifest entry that lies outside its folder");
            }
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

bool WriteManifest(const std::filesystem::path& file, const Manifest& manifest) {
    ordered_json entries = ordered_json::array();
    for (const AssetBundleLoadData& entry : manifest) {
        entries.push_back({{"Name", entry.Name}, {"Hash", entry.Hash}, {"CRC", entry.CRC}});
    }
    try {
        WriteFileAtomically(file, ordered_json{{"AssetBundles", entries}}.dump());
        return true;
    } catch (const std::system_error& error) {
        LogWarning("{}", error.what());
        return false;
    }
}

}  // namespace gh

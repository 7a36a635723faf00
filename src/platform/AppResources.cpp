/*
 * Finds packaged files by searching a list of folders from the front, and merges their settings
 * files into one JSON object. The merge happens when a setting is first read and is kept until
 * UseAssetsFolder adds a folder.
 */
#include "platform/AppResources.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Shared.h"
#include "platform/Files.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

using nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct PackagedAssets : Shared<PackagedAssets> {
    std::vector<fs::path> folders{ContentFolder() / "app"};  // The first that has a file wins.
    std::optional<json> settings;
};

// JSON integers and fractions count as one kind, so 2.5 may override 2, but "2" may not.
bool SameKind(const json& a, const json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

void MergeSettings(json& settings, const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the check below catches both.
    const json values = json::parse(*text, nullptr, false);
    if (!values.is_object()) {
        throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
    }
    for (const auto& [key, value] : values.items()) {
        // Only a key that a folder merged earlier has set is checked; a new key may have any type.
        if (settings.contains(key) && !SameKind(settings[key], value)) {
            throw std::runtime_error(
                fmt::format("{}: \"{}\" must be of type {}", file.string(), key, settings[key].type_name()));
        }
        // Replaces the whole value: nested objects and lists are not merged.
        settings[key] = value;
    }
}

const json& Settings() {
    auto& assets = PackagedAssets::Get();
    if (!assets.settings) {
        json settings = json::object();
        // Runs from the last folder to the first, so that the first has the final word. With the
        // folders {mine, app}, app's values go in first and mine overwrite them.
        for (auto folder = assets.folders.rbegin(); folder != assets.folders.rend(); ++folder) {
            MergeSettings(settings, *folder / "settings.json");
        }
        // Stored only when every file has merged: after a throw, the next call starts afresh.
        assets.settings = std::move(settings);
    }
    return *assets.settings;
}

template <typename T>
T Setting(std::string_view key, T fallback) {
    try {
        // Errors from the merge itself are no json::exception and pass through with their own
        // message.
        return Settings().value(std::string(key), fallback);
    } catch (const json::exception&) {
        throw std::runtime_error(fmt::format("the setting \"{}\" has the wrong type", key));
    }
}

}  // namespace

fs::path AssetPath(std::string_view name) {
    const auto& folders = PackagedAssets::Get().folders;
    std::error_code error;
    for (const fs::path& folder : folders) {
        if (fs::exists(folder / name, error)) {
            return folder / name;
        }
    }
    // No folder has the file, so the path returned is where it would be in the foremost one.
    return folders.front() / name;
}

std::optional<std::string> TextResource(std::string_view name) {
    for (const fs::path& folder : PackagedAssets::Get().folders) {
        // The folder counts before the extension: "IP.json" in the first folder beats a bare "IP"
        // in the second.
        for (const char* extension : {"", ".txt", ".json"}) {
            if (auto text = ReadFile(folder / (std::string(name) + extension))) {
                return text->starts_with(kByteOrderMark) ? text->substr(kByteOrderMark.size()) : *text;
            }
        }
    }
    return std::nullopt;
}

std::string TextSetting(std::string_view key, std::string_view fallback) {
    return Setting(key, std::string(fallback));
}

int IntSetting(std::string_view key, int fallback) {
    return Setting(key, fallback);
}

double NumberSetting(std::string_view key, double fallback) {
    return Setting(key, fallback);
}

bool BoolSetting(std::string_view key, bool fallback) {
    return Setting(key, fallback);
}

std::vector<std::string> ListSetting(std::string_view key) {
    return Setting(key, std::vector<std::string>());
}

void UseAssetsFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw std::runtime_error(fmt::format("the assets folder {} does not exist", folder.string()));
    }
    auto& assets = PackagedAssets::Get();
    // The newest folder goes in front of earlier ones. Its path is made absolute so that a later
    // change of the working directory doesn't matter.
    assets.folders.insert(assets.folders.begin(), fs::absolute(folder));
    assets.settings.reset();
}

void CheckSettings() {
    // Forces the merge, so that a malformed file shows here and not at the first read of a
    // setting.
    Settings();
}

fs::path ContentFolder() {
    // The link names the running program, so /opt/game/bin/run gives /opt/game/content, whatever
    // the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace gh

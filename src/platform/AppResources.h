// What is packaged with the app: text resources, settings and other files. They live in "content/app" beside the
// program's "bin" folder; a folder named with --assets overrides them file by file, and its "settings.json" key by key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// Where the packaged file `name` is. The path need not exist.
std::filesystem::path AssetPath(std::string_view name);

// The text resource `name`, such as "IP" or "QRCode/QRCodeLink": the file of that name, bare or ending in ".txt" or
// ".json", without a byte-order mark.
std::optional<std::string> TextResource(std::string_view name);

// Values of "settings.json". A missing key gives the fallback; a value of another type throws std::runtime_error.
std::string TextSetting(std::string_view key, std::string_view fallback = {});
int IntSetting(std::string_view key, int fallback = 0);
double NumberSetting(std::string_view key, double fallback = 0);
bool BoolSetting(std::string_view key, bool fallback = false);
std::vector<std::string> ListSetting(std::string_view key);

// Throws std::runtime_error when the folder does not exist.
void UseAssetsFolder(const std::filesystem::path& folder);

// Throws std::runtime_error, naming the file and key, when the settings are malformed.
void CheckSettings();

// The folder "content" beside the running program's "bin" folder: the packed download tree, and in it "app".
std::filesystem::path ContentFolder();

}  // namespace gh

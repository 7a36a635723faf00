// The one folder under which the client writes: preferences, log and downloads.
#pragma once

#include <filesystem>

namespace gh {

// The running client's folder; it exists and is absolute. Until one is chosen, a temporary folder.
const std::filesystem::path& DataFolder();

// Creates the folder when missing. Throws std::runtime_error when it cannot be written to.
void UseDataFolder(const std::filesystem::path& folder);

// "$XDG_DATA_HOME/gamehall", else "~/.local/share/gamehall". Empty when the user has no home.
std::filesystem::path DefaultDataFolder();

}  // namespace gh

/*
 * Keeps the chosen data folder in one shared ChosenFolder. UseDataFolder sets its path; if
 * DataFolder is called first, it makes a temporary folder and returns that until another is
 * chosen.
 */
#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "base/Shared.h"
#include "platform/Files.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

struct ChosenFolder : Shared<ChosenFolder> {
    fs::path path;
    std::optional<TemporaryFolder> temporary;
};

// The XDG rules ignore a variable that holds a relative path.
fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

}  // namespace

const fs::path& DataFolder() {
    auto& chosen = ChosenFolder::Get();
    if (chosen.path.empty()) {
        chosen.path = chosen.temporary.emplace().Path();
    }
    return chosen.path;
}

void UseDataFolder(const fs::path& folder) {
    std::error_code error;
    // True only when the folder was created, so one that already existed keeps its permissions.
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    // Errors from the steps above are not looked at; this check decides.
    if (!fs::is_directory(folder, error) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder.string()));
    }
    // Made absolute, so a later change of working directory does not move it.
    ChosenFolder::Get().path = fs::canonical(folder);
}

fs::path DefaultDataFolder() {
    if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "gamehall";
    }
    const fs::path home = FolderFromEnvironment("HOME");
    return home.empty() ? home : home / ".local/share/gamehall";
}

}  // namespace gh

// Whole-file reading and writing, and the one guard for file names that come from outside.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The file's bytes, or nothing when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Reads the whole of a file, as it was when this was called, each time it is called: the file stays open, so one
// replaced or removed meanwhile is still read as it was. Empty when the file can't be opened. Safe on any thread.
std::function<std::optional<std::string>()> HeldFile(const std::filesystem::path& file);

enum class FileAccess { Everyone, OwnerOnly };

// Writes beside the target and renames, so a reader sees the old file or the new one, never a part. Creates missing
// folders. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

// The name under which `file` is written until it is whole.
std::filesystem::path PartialFile(const std::filesystem::path& file);

// `folder / name`, or nothing when the name is empty, absolute, or has a ".." part (with either kind of slash).
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

// The regular files directly in `folder`, sorted by name. A missing folder has none.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// A fresh folder under the system's temporary folder, removed with everything in it when this is destroyed.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace gh
